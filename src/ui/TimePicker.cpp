// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TimePicker.h"

#include <QLocale>

namespace ui {

TimePicker::TimePicker(QWidget* parent)
    : QDateTimeEdit(parent) {
    // Values are wall-clock times of some place, not of this computer: no zone may
    // shift or refuse them.
    setTimeSpec(Qt::UTC);
    setMinimumDate(QDate(100, 1, 1));
    setDisplayFormat(SystemTimeFormat());
    // Qt moved its default range from local time to UTC, which shifts its times of day by
    // the computer's offset, and a format without a date keeps those times for every
    // date: the whole day must stay open in every zone.
    setTimeRange(QTime(0, 0), QTime(23, 59, 59, 999));
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setWrapping(true);
}

void TimePicker::SetWallClock(const QDateTime& dateTime) {
    const QTime time = dateTime.time();
    setDateTime(
        QDateTime(dateTime.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC));
}

QString TimePicker::SystemTimeFormat() {
    return WithoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat));
}

QString TimePicker::WithoutTimeZone(const QString& format) {
    QString withoutZone;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            withoutZone += c;
    }
    return withoutZone.simplified();
}

} // namespace ui
