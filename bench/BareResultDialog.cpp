// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareResultDialog.h"

#include "details/CountryWindow.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "ui/Dialog.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

namespace {

QWidget* MakeControl(const ui::ControlTemplate& control, QWidget* parent) {
    const QString text = ui::ToQString(control.Text);
    switch (control.Kind) {
    case ui::ControlKind::PushButton:
    case ui::ControlKind::DefaultPushButton:
        return new QPushButton(text, parent);
    case ui::ControlKind::TimePicker:
        return new QTimeEdit(QTime::currentTime(), parent);
    default: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(control.Styles & ui::style::WordWrap);
        if (control.Styles & ui::style::SunkenEdge)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        else if (control.Styles & ui::style::Border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (control.Kind == ui::ControlKind::Picture)
            label->setAlignment(Qt::AlignCenter);
        return label;
    }
    }
}

QPixmap Decode(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return QPixmap::fromImage(QImage(QString::fromStdString(path)));
}

} // namespace

BareResultDialog::BareResultDialog(const CountryRecord& record) {
    const ui::DialogTemplate& tpl = res::ResultDialog;
    setWindowTitle(QString::fromStdString(record.Name));
    setFont(ui::Dialog::DialogFont());
    setFixedSize(ui::ClientSize(tpl));
    for (const ui::ControlTemplate& control : tpl.Controls) {
        QWidget* widget = MakeControl(control, this);
        widget->setGeometry(ui::DialogUnitsToPixels(control));
        widget->setHidden(control.Styles & ui::style::Hidden);
        if (control.Id != ui::kNoId)
            widget->setObjectName(QString::number(control.Id));
    }
    const auto label = [this](int id) { return findChild<QLabel*>(QString::number(id)); };
    for (const CountryWindow::FactRow& row : CountryWindow::FactRows)
        label(row.ValueBoxId)->setText(QString::fromStdString(record.*row.Field));
    label(res::result::FlagPictureId)->setPixmap(Decode(record.FlagFile));
    label(res::result::MapPictureId)->setPixmap(Decode(record.MapFile));
}
