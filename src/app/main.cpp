#include "CBrowserDlg.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    CBrowserDlg dialog;
    dialog.DoModal();
    return 0;
}
