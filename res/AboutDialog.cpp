// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

namespace {

using namespace about;
using ui::ControlKind;
using ui::kNoId;
namespace st = ui::style;

// The maker's notice, around the year of the facts shown.
#define NOTICE_BEFORE_YEAR "Made by Pellvane.\nFacts of "
#define NOTICE_AFTER_YEAR "; flags and maps from open data."

constexpr ui::ControlTemplate kControls[] = {
    {kNoId, ControlKind::Icon, AppIconPath, 21, 13, 20, 20},
    {kNoId, ControlKind::Label, "Mundora Version " MUNDORA_VERSION, 62, 10, 176, 8},
    // The About box puts the year of the facts shown into the notice.
    {kNoId, ControlKind::Label, NOTICE_BEFORE_YEAR "YYYY" NOTICE_AFTER_YEAR, 61, 20, 146, 21},
    {OkButtonId, ControlKind::PushButton, "OK", 19, 114, 54, 12, st::TabStop},
    {ViewHistoryId, ControlKind::DefaultPushButton, "View Version Histroy", 225, 113, 93, 12,
     st::TabStop | st::MultiLine},
};

} // namespace

std::string AboutNotice(std::string_view factsYear) {
    return std::string(NOTICE_BEFORE_YEAR).append(factsYear).append(NOTICE_AFTER_YEAR);
}

const ui::DialogTemplate AboutDialog = {DialogId, "About Mundora", 331,
                                        188,      kControls,       ui::dialogstyle::Centered};

} // namespace res
