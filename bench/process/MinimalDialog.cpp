// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program that shows what Mundora's main window shows at start:
// an edit box over a list of the same 273 texts, the first selected. The yardstick of
// Mundora's start-up.

#include "data/Editions.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* list = new QListWidget(&dialog);
    layout->addWidget(edit);
    layout->addWidget(list);
    for (std::string_view text : DefaultEdition().ListTexts(SearchMode::Country))
        list->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    list->sortItems();
    list->setCurrentRow(0);
    edit->setText(list->currentItem()->text());
    dialog.resize(314, 480);
    dialog.show();
    return app.exec();
}
