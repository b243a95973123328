// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareResultDialog.h"

#include "support/CountryWindowDriver.h"
#include "support/FormFile.h"
#include "ui/DialogFont.h"
#include "ui/QtText.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>
#include <vector>

namespace {

// A control of the country window's form, as a plain widget makes it again.
struct PlainControl {
    enum class Widget { Button, Time, Label, Picture };
    Widget Kind;
    QString Name;
    QRect Place;
    QString Text;
    bool Hidden;
    bool WordWrap;
    int FrameStyle;
};

// The country window's form: its size and its controls, in its order.
struct PlainForm {
    QSize Size;
    std::vector<PlainControl> Controls;
};

PlainControl::Widget KindOf(const QString& widgetClass) {
    if (widgetClass == QLatin1String("QPushButton"))
        return PlainControl::Widget::Button;
    if (widgetClass == QLatin1String("ui::TimePicker"))
        return PlainControl::Widget::Time;
    if (widgetClass == QLatin1String("ui::PictureControl"))
        return PlainControl::Widget::Picture;
    return PlainControl::Widget::Label;
}

int FrameStyleOf(const FormWidget& widget) {
    const QString shape = widget.Properties.value(QStringLiteral("frameShape"));
    if (shape == QLatin1String("QFrame::StyledPanel"))
        return QFrame::StyledPanel | QFrame::Sunken;
    if (shape == QLatin1String("QFrame::Box"))
        return QFrame::Box | QFrame::Plain;
    return QFrame::NoFrame;
}

const PlainForm& Form() {
    static const PlainForm plain = [] {
        const QList<FormWidget> widgets = ReadForm(QStringLiteral("CountryWindow"));
        if (widgets.isEmpty())
            qFatal("The country window's form could not be read");
        PlainForm read{widgets.front().Geometry.size(), {}};
        for (const FormWidget& widget : widgets.mid(1))
            read.Controls.push_back(
                {KindOf(widget.Class), widget.Name, widget.Geometry,
                 widget.Properties.value(QStringLiteral("text")),
                 widget.Properties.value(QStringLiteral("visible")) == QLatin1String("false"),
                 widget.Properties.value(QStringLiteral("wordWrap")) == QLatin1String("true"),
                 FrameStyleOf(widget)});
        return read;
    }();
    return plain;
}

QWidget* MakeControl(const PlainControl& control, QWidget* parent) {
    switch (control.Kind) {
    case PlainControl::Widget::Button:
        return new QPushButton(control.Text, parent);
    case PlainControl::Widget::Time:
        return new QTimeEdit(QTime::currentTime(), parent);
    case PlainControl::Widget::Label:
    case PlainControl::Widget::Picture: {
        auto* label = new QLabel(control.Text, parent);
        label->setWordWrap(control.WordWrap);
        label->setFrameStyle(control.FrameStyle);
        if (control.Kind == PlainControl::Widget::Picture)
            label->setAlignment(Qt::AlignCenter);
        return label;
    }
    }
    return nullptr;
}

QPixmap Decode(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return QPixmap::fromImage(QImage(QString::fromStdString(path)));
}

} // namespace

void BareResultDialog::Prepare() {
    Form();
}

BareResultDialog::BareResultDialog(const CountryRecord& record) {
    setWindowTitle(QString::fromStdString(record.Name));
    setFont(ui::DialogFont());
    for (const PlainControl& control : Form().Controls) {
        QWidget* widget = MakeControl(control, this);
        widget->setGeometry(control.Place);
        widget->setHidden(control.Hidden);
        widget->setObjectName(control.Name);
    }
    setFixedSize(Form().Size);
    for (const FactRowNames& row : FactRowsShown)
        findChild<QLabel*>(QLatin1String(row.Stem) + QLatin1String("Value"))
            ->setText(ui::ToQString(record.*row.Field));
    findChild<QLabel*>(QStringLiteral("flagPicture"))->setPixmap(Decode(record.FlagFile));
    findChild<QLabel*>(QStringLiteral("mapPicture"))->setPixmap(Decode(record.MapFile));
}
