// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutomationDate.h"

#include <QDateTimeEdit>

namespace ui {

// A date-time picker in time format: shows the time of day of its value in the
// system's time format, to the second, with up-down buttons. It keeps the date part.
class TimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TimePicker(QWidget* parent = nullptr);

    platform::CalendarTime Time() const;
    void SetTime(const platform::CalendarTime& time);

    // The system's long time format without its time-zone part.
    static QString SystemTimeFormat();
    // A time format without its time-zone fields ("t"); quoted text stays.
    static QString WithoutTimeZone(const QString& format);
};

} // namespace ui
