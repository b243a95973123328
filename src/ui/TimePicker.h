// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTimeEdit>

namespace ui {

// A date-time picker in time format: shows the time of day of its value in the
// system's time format, to the second, with up-down buttons. Its values are wall-clock
// times of some place, which no time zone shifts; setTime keeps the date.
class TimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TimePicker(QWidget* parent = nullptr);

    // Shows the date and time of day of dateTime as they read where it was taken.
    void SetWallClock(const QDateTime& dateTime);

    // The system's long time format without its time-zone part.
    static QString SystemTimeFormat();
    // A time format without its time-zone fields ("t"); quoted text stays.
    static QString WithoutTimeZone(const QString& format);
};

} // namespace ui
