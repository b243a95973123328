#include "CResult.h"

#include "Resources.h"
#include "TimePicker.h"

#include <QLabel>

using namespace res::result;

namespace {

constexpr QColor BackgroundColour(245, 255, 255);

// Every "..." button toggles the detail box of its row.
constexpr auto kMessageMap = [] {
    std::array<ui::MessageEntry<CResult>, CResult::FactRows.size() + 2> map{};
    std::size_t next = 0;
    for (const CResult::FactRow& row : CResult::FactRows)
        map[next++] = {row.MoreButtonId, ui::Notify::Clicked, &CResult::OnMoreButton};
    map[next++] = {ShowFlagId, ui::Notify::Clicked, &CResult::ShowFlag};
    map[next++] = {ShowMapId, ui::Notify::Clicked, &CResult::ShowMap};
    return map;
}();

} // namespace

CResult::CResult(QWidget* parent)
    : ui::Dialog(res::ResultDialog, parent)
    , CapitalTime(LocalDateTime(std::time(nullptr))) {}

CResult::~CResult() = default;

void CResult::BindMessageMap() {
    ui::Dialog::BindMessageMap<CResult>(this, kMessageMap);
}

void CResult::DoDataExchange(ui::DataExchange& dx) {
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

bool CResult::OnInitDialog() {
    // Screen readers say the row's label with the value: "Capital: Paris".
    for (const FactRow& row : FactRows)
        SetAccessibleLabel(row.ValueBoxId);
    ui::Dialog::OnInitDialog();
    setWindowTitle(QString::fromStdString(Record.Name));
    BackgroundBrush = QBrush(BackgroundColour);
    SetBackgroundBrush(BackgroundBrush);
    DetailBox->hide();
    UpdateMoreButtons();
    SetTimer(PictureTimer, 2);
    SetTimer(ClockTimer, 500);
    UpdateData(false);
    return true;
}

void CResult::OnTimer(int id) {
    if (id == PictureTimer) {
        ShowFlag();
        ShowMap();
        KillTimer(PictureTimer);
    } else if (id == ClockTimer) {
        OnClockTick();
    }
    ui::Dialog::OnTimer(id);
}
