// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

namespace {

using namespace result;
using ui::ControlKind;
using ui::kNoId;
namespace st = ui::style;

// A fact's value: a bordered, wrapping text that the user can select and copy.
constexpr unsigned Value = st::Border | st::WordWrap | st::Selectable;

constexpr ui::ControlTemplate kControls[] = {
    {FlagPictureId, ControlKind::Picture, "", 6, 11, 309, 179},
    {MapPictureId, ControlKind::Picture, "", 328, 7, 344, 404},
    // The fifteen fact rows: label, "..." button over the label's right end, value.
    {kNoId, ControlKind::Label, "Country Name:", 10, 204, 83, 11, st::SunkenEdge},
    {NameMoreId, ControlKind::PushButton, "...", 79, 204, 12, 12},
    {NameId, ControlKind::Label, "Static", 100, 204, 215, 11, Value},
    {kNoId, ControlKind::Label, "Capital:", 10, 218, 83, 11, st::SunkenEdge},
    {CapitalMoreId, ControlKind::PushButton, "...", 79, 218, 12, 12},
    {CapitalId, ControlKind::Label, "Static", 100, 218, 215, 11, Value},
    {kNoId, ControlKind::Label, "Population:", 10, 232, 83, 11, st::SunkenEdge},
    {PopulationMoreId, ControlKind::PushButton, "...", 79, 232, 12, 12},
    {PopulationId, ControlKind::Label, "Static", 100, 232, 215, 11, Value},
    {kNoId, ControlKind::Label, "Area:", 10, 246, 83, 11, st::SunkenEdge},
    {AreaMoreId, ControlKind::PushButton, "...", 79, 246, 12, 12},
    {AreaId, ControlKind::Label, "Static", 100, 246, 215, 11, Value},
    {kNoId, ControlKind::Label, "Location:", 10, 260, 83, 11, st::SunkenEdge},
    {LocationMoreId, ControlKind::PushButton, "...", 79, 260, 12, 12, st::TabStop},
    {LocationId, ControlKind::Label, "Static", 100, 260, 215, 11, Value},
    {kNoId, ControlKind::Label, "Geographic Coordinates:", 10, 274, 83, 11, st::SunkenEdge},
    {CoordinatesMoreId, ControlKind::PushButton, "...", 79, 274, 12, 12, st::TabStop},
    {CoordinatesId, ControlKind::Label, "Static", 100, 274, 215, 11, Value},
    {kNoId, ControlKind::Label, "Nationality:", 10, 288, 83, 11, st::SunkenEdge},
    {NationalityMoreId, ControlKind::PushButton, "...", 79, 288, 12, 12, st::TabStop},
    {NationalityId, ControlKind::Label, "Static", 100, 288, 215, 11, Value},
    {kNoId, ControlKind::Label, "Ethnic Groups:", 10, 302, 83, 11, st::SunkenEdge},
    {EthnicGroupsMoreId, ControlKind::PushButton, "...", 79, 302, 12, 12, st::TabStop},
    {EthnicGroupsId, ControlKind::Label, "Static", 100, 302, 215, 11, Value},
    {kNoId, ControlKind::Label, "Religions:", 10, 316, 83, 11, st::SunkenEdge},
    {ReligionsMoreId, ControlKind::PushButton, "...", 79, 316, 12, 12, st::TabStop},
    {ReligionsId, ControlKind::Label, "Static", 100, 316, 215, 11, Value},
    {kNoId, ControlKind::Label, "Languages:", 10, 330, 83, 11, st::SunkenEdge},
    {LanguagesMoreId, ControlKind::PushButton, "...", 79, 330, 12, 12, st::TabStop},
    {LanguagesId, ControlKind::Label, "Static", 100, 330, 215, 11, Value},
    {kNoId, ControlKind::Label, "Independence:", 10, 344, 83, 11, st::SunkenEdge},
    {IndependenceMoreId, ControlKind::PushButton, "...", 79, 344, 12, 12, st::TabStop},
    {IndependenceId, ControlKind::Label, "Static", 100, 344, 215, 11, Value},
    {kNoId, ControlKind::Label, "Currency:", 10, 358, 83, 11, st::SunkenEdge},
    {CurrencyMoreId, ControlKind::PushButton, "...", 79, 358, 12, 12, st::TabStop},
    {CurrencyId, ControlKind::Label, "Static", 100, 358, 215, 11, Value},
    {kNoId, ControlKind::Label, "Country Code:", 10, 372, 83, 11, st::SunkenEdge},
    {CallingCodeMoreId, ControlKind::PushButton, "...", 79, 372, 12, 12, st::TabStop},
    {CallingCodeId, ControlKind::Label, "Static", 100, 372, 215, 11, Value},
    {kNoId, ControlKind::Label, "Internet Country Code:", 10, 386, 83, 11, st::SunkenEdge},
    {InternetCodeMoreId, ControlKind::PushButton, "...", 79, 386, 12, 12, st::TabStop},
    {InternetCodeId, ControlKind::Label, "Static", 100, 387, 215, 11, Value},
    {kNoId, ControlKind::Label, "Internet Users:", 10, 400, 83, 11, st::SunkenEdge},
    {InternetUsersMoreId, ControlKind::PushButton, "...", 79, 400, 12, 12, st::TabStop},
    {InternetUsersId, ControlKind::Label, "Static", 100, 401, 215, 11, Value},
    {ClockLabelId, ControlKind::Label, "Current Time in the Capital:", 10, 417, 89, 11,
     st::SunkenEdge},
    {TimePickerId, ControlKind::TimePicker, "", 100, 416, 61, 11, st::RightAlign},
    {DetailBoxId, ControlKind::Label, "Static", 331, 413, 215, 19,
     st::Hidden | Value | st::VScroll},
    {ShowFlagId, ControlKind::PushButton, "Button1", 315, 7, 44, 13, st::Hidden},
    {ShowMapId, ControlKind::PushButton, "Button2", 295, 206, 20, 6, st::Hidden},
    {FlagFileId, ControlKind::Label, "Static", 379, 7, 90, 43, st::Hidden},
    {MapFileId, ControlKind::Label, "Static", 655, 193, 17, 15, st::Hidden},
    {OkId, ControlKind::DefaultPushButton, "OK", 568, 426, 85, 6, st::Hidden},
    {CancelId, ControlKind::PushButton, "Cancel", 672, 432, 6, 6, st::Hidden},
    // In the free corner under the map: the window's other controls stay where they are.
    {YearsButtonId, ControlKind::PushButton, "&Years...", 612, 413, 60, 14, st::TabStop},
};

} // namespace

const ui::DialogTemplate ResultDialog = {
    result::DialogId,
    "Result Window",
    679,
    433,
    kControls,
    ui::dialogstyle::MinimizeBox | ui::dialogstyle::MaximizeBox | ui::dialogstyle::Centered};

} // namespace res
