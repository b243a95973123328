// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"

#include "details/CapitalClock.h"
#include "res/Resources.h"
#include "ui/QtText.h"
#include "ui/TimePicker.h"

#include <QLabel>

using namespace res::result;

CountryWindow::CountryWindow(const CountryRecord& record, QWidget* parent)
    : CountryWindow(record, {{}, {}, record.UtcHours, record.DstFlag, record.ExtraMinutes},
                    parent) {}

CountryWindow::CountryWindow(const CountryRecord& record, const ClockRule& clock, QWidget* parent)
    : ui::Dialog(res::ResultDialog, parent)
    , Record(record)
    , Clock(MakeCapitalClock(clock))
    , CapitalTime(LocalDateTime(std::time(nullptr))) {}

CountryWindow::~CountryWindow() = default;

void CountryWindow::BindMessageMap() {
    // Every "..." button toggles the detail box of its row.
    static constexpr auto map = [] {
        std::array<ui::MessageEntry<CountryWindow>, FactRows.size() + 2> entries{};
        std::size_t next = 0;
        for (const FactRow& row : FactRows)
            entries[next++] = {row.MoreButtonId, ui::Notify::Clicked, &CountryWindow::OnMoreButton};
        entries[next++] = {ShowFlagId, ui::Notify::Clicked, &CountryWindow::ShowFlag};
        entries[next++] = {ShowMapId, ui::Notify::Clicked, &CountryWindow::ShowMap};
        return entries;
    }();
    ui::Dialog::BindMessageMap<CountryWindow>(this, map);
}

void CountryWindow::DoDataExchange(ui::DataExchange& dx) {
    for (const FactRow& row : FactRows)
        dx.Text(row.ValueBoxId, Record.*row.Field);
    dx.Text(FlagFileId, Record.FlagFile);
    dx.Text(MapFileId, Record.MapFile);
    dx.DateTime(TimePickerId, CapitalTime);
    dx.Text(DetailBoxId, DetailText);
    dx.Control(FlagPictureId, FlagPicture);
    dx.Control(MapPictureId, MapPicture);
    dx.Control(NameId, NameBox);
    dx.Control(TimePickerId, TimePicker);
    dx.Control(DetailBoxId, DetailBox);
}

bool CountryWindow::OnInitDialog() {
    // Screen readers say the row's label with the value: "Capital: Paris".
    for (const FactRow& row : FactRows)
        SetAccessibleLabel(row.ValueBoxId);
    SetAccessibleLabel(TimePickerId, ClockLabelId);
    ui::Dialog::OnInitDialog();
    setWindowTitle(ui::ToQString(Record.Name));
    BackgroundBrush = QBrush(BackgroundColour);
    SetBackgroundBrush(BackgroundBrush);
    DetailBox->hide();
    UpdateMoreButtons();
    NameMoreButtons();
    SetTimer(PictureTimer, 2);
    SetTimer(ClockTimer, 500);
    UpdateData(false);
    return true;
}

void CountryWindow::OnTimer(int id) {
    if (id == PictureTimer) {
        ShowFlag();
        ShowMap();
        KillTimer(PictureTimer);
    } else if (id == ClockTimer) {
        OnClockTick();
    }
    ui::Dialog::OnTimer(id);
}
