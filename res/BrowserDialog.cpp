// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

namespace {

using namespace browser;
using ui::ControlKind;
using ui::kNoId;
namespace st = ui::style;

constexpr ui::ControlTemplate kControls[] = {
    {OkId, ControlKind::DefaultPushButton, "OK", 341, 264, 6, 7, st::Hidden | st::TabStop},
    {CancelId, ControlKind::PushButton, "Cancel", 341, 263, 6, 8, st::Hidden},
    {SearchEditId, ControlKind::EditBox, "", 7, 255, 191, 16, st::TabStop | st::Border},
    {MessageId, ControlKind::Label, "", 8, 272, 190, 9},
    {CountryListId, ControlKind::ListBox, "", 7, 55, 191, 199, st::TabStop},
    {PromptId, ControlKind::Label, "Select a Country:", 7, 42, 118, 8, st::Group},
    {CountryRadioId, ControlKind::RadioButton, "Country", 14, 19, 40, 8, st::TabStop},
    {CapitalRadioId, ControlKind::RadioButton, "Capital", 59, 19, 41, 8},
    {InternetCodeRadioId, ControlKind::RadioButton, "Internet Country Code", 105, 19, 85, 8},
    {kNoId, ControlKind::GroupBox, "Search by:", 8, 5, 191, 32},
    {AboutButtonId, ControlKind::PushButton, "About", 132, 41, 27, 11, st::TabStop},
    {SortGroupId, ControlKind::GroupBox, "Sort:", 208, 43, 132, 228, st::Disabled},
    {AmericaCheckId, ControlKind::CheckBox, "America", 274, 12, 53, 9,
     st::Hidden | st::Disabled | st::TabStop},
    {CentralAmericaCheckId, ControlKind::CheckBox, "Central America and the Caribbean", 233, 77,
     100, 19, st::Disabled | st::TabStop | st::MultiLine},
    {NorthAmericaCheckId, ControlKind::CheckBox, "North America", 233, 98, 82, 9,
     st::Disabled | st::TabStop},
    {SouthAmericaCheckId, ControlKind::CheckBox, "South America", 233, 109, 90, 13,
     st::Disabled | st::TabStop},
    {AfricaCheckId, ControlKind::CheckBox, "Africa", 218, 133, 53, 9, st::Disabled | st::TabStop},
    {AsiaCheckId, ControlKind::CheckBox, "Asia", 218, 150, 53, 9, st::Disabled | st::TabStop},
    {EuropeCheckId, ControlKind::CheckBox, "Europe", 218, 167, 53, 9, st::Disabled | st::TabStop},
    {OceaniaCheckId, ControlKind::CheckBox, "Oceania", 218, 184, 53, 9, st::Disabled | st::TabStop},
    {OtherCheckId, ControlKind::CheckBox, "Other", 272, 23, 53, 9,
     st::Hidden | st::Disabled | st::TabStop},
    {AntarcticCheckId, ControlKind::CheckBox, "Antarctic Region  ", 233, 217, 77, 9,
     st::Disabled | st::TabStop},
    {ArcticCheckId, ControlKind::CheckBox, "Arctic Region", 233, 230, 68, 9,
     st::Disabled | st::TabStop},
    {kNoId, ControlKind::GroupBox, "", 226, 69, 108, 59},
    {kNoId, ControlKind::GroupBox, "", 226, 208, 108, 49},
    {AllCheckId, ControlKind::CheckBox, "All", 208, 16, 43, 11},
    {SortCheckId, ControlKind::CheckBox, "Sort...", 208, 26, 43, 11},
    {MapCheckId, ControlKind::CheckBox, "Map", 233, 243, 68, 9, st::Disabled | st::TabStop},
    {kNoId, ControlKind::Label, "Other:", 218, 202, 46, 8, st::Group},
    {kNoId, ControlKind::Label, "America:", 218, 62, 46, 8, st::Group},
    {SortButtonId, ControlKind::PushButton, "Sort...", 165, 41, 32, 11, st::TabStop},
    {UpCommandId, ControlKind::PushButton, "Up", 305, 148, 22, 10, st::Hidden},
    {DownCommandId, ControlKind::PushButton, "Down", 305, 164, 22, 10, st::Hidden},
};

constexpr ui::Accelerator kAccelerators[] = {
    {Qt::Key_Up, UpCommandId},
    {Qt::Key_Down, DownCommandId},
};

} // namespace

const ui::DialogTemplate BrowserDialog = {DialogId, "Mundora \u00ae", 348, 278, kControls};

const std::span<const ui::Accelerator> BrowserAccelerators = kAccelerators;

} // namespace res
