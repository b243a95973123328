// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"

#include "details/CapitalClock.h"
#include "platform/AutomationDate.h"
#include "res/Resources.h"
#include "ui/QtText.h"
#include "ui/TimePicker.h"
#include "years/OpenYears.h"

#include <QLabel>

using namespace res::result;

namespace {

// How soon the pictures load once the window is up, and how often the clock ticks.
constexpr int PictureDelay = 2;
constexpr int ClockInterval = 500;

// The computer's local date and time at now, as the picker first shows it; none where
// the computer's clock cannot be read, or reads a year that the picker cannot hold.
std::optional<platform::CalendarTime> LocalDateTime(std::time_t now) {
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return std::nullopt;
    const platform::CalendarTime time{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                      local.tm_hour,        local.tm_min,     local.tm_sec};
    if (!platform::ToAutomationDate(time))
        return std::nullopt;
    return time;
}

} // namespace

CountryWindow::CountryWindow(const CountryRecord& record, QWidget* parent)
    : CountryWindow(record, {{}, {}, record.UtcHours, record.DstFlag, record.ExtraMinutes},
                    parent) {}

CountryWindow::CountryWindow(const CountryRecord& record, const ClockRule& clock, QWidget* parent)
    : ui::Dialog(res::ResultDialog, parent)
    , m_record(record)
    , m_clock(MakeCapitalClock(clock)) {
    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(PictureDelay);
    connect(&m_pictureTimer, &QTimer::timeout, this, &CountryWindow::ShowPictures);
    m_clockTimer.setInterval(ClockInterval);
    connect(&m_clockTimer, &QTimer::timeout, this, &CountryWindow::OnClockTick);
}

CountryWindow::~CountryWindow() = default;

void CountryWindow::SetUp() {
    m_flagPicture = Control<QLabel>(FlagPictureId);
    m_mapPicture = Control<QLabel>(MapPictureId);
    m_nameBox = Control<QLabel>(NameId);
    m_clockLabel = Control<QLabel>(ClockLabelId);
    m_timePicker = Control<ui::TimePicker>(TimePickerId);
    m_detailBox = Control<QLabel>(DetailBoxId);
    // Every "..." button toggles the detail box of its row.
    for (const FactRow& row : FactRows)
        ConnectControl(row.MoreButtonId, ui::Notify::Clicked, &CountryWindow::OnMoreButton);
    ConnectControl(ShowFlagId, ui::Notify::Clicked, &CountryWindow::ShowFlag);
    ConnectControl(ShowMapId, ui::Notify::Clicked, &CountryWindow::ShowMap);
    ConnectControl(YearsButtonId, ui::Notify::Clicked, &CountryWindow::OnYears);
    Control<QWidget>(YearsButtonId)->setHidden(m_yearsEntity.empty());

    for (const FactRow& row : FactRows)
        ui::SetControlText(*Control<QLabel>(row.ValueBoxId), ui::ToQString(m_record.*row.Field));
    ui::SetControlText(*Control<QLabel>(FlagFileId), ui::ToQString(m_record.FlagFile));
    ui::SetControlText(*Control<QLabel>(MapFileId), ui::ToQString(m_record.MapFile));
    if (const std::optional<platform::CalendarTime> now = LocalDateTime(std::time(nullptr)))
        m_timePicker->SetTime(*now);
    ui::SetControlText(*m_detailBox, QString()); // until a row shows in it
    // Screen readers say the row's label with the value: "Capital: Paris".
    for (const FactRow& row : FactRows)
        SetAccessibleLabel(row.ValueBoxId);
    SetAccessibleLabel(TimePickerId, ClockLabelId);

    setWindowTitle(ui::ToQString(m_record.Name));
    SetBackgroundBrush(QBrush(BackgroundColour));
    m_detailBox->hide();
    UpdateMoreButtons();
    NameMoreButtons();
    m_pictureTimer.start();
    m_clockTimer.start();
}

void CountryWindow::OnYears() {
    years::Context context{ui::ToQString(m_yearsEdition).toInt(), {}};
    if (m_yearsFinder)
        context.Finder = [finder = m_yearsFinder](const QString& text) {
            QList<years::NamedEntity> named;
            for (const NamedEntity& entity : finder(text))
                named.append({ui::ToQString(entity.Code), entity.Name, entity.Matched});
            return named;
        };
    years::OpenYearsWindow(ui::ToQString(m_yearsEntity), ui::ToQString(m_record.Name).trimmed(),
                           context, this);
}

void CountryWindow::ShowPictures() {
    ShowFlag();
    ShowMap();
}
