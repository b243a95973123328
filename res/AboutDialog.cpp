#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

namespace {

using namespace about;
using ui::ControlKind;
using ui::kNoId;
namespace st = ui::style;

// The maker's notice, naming the year of the facts shown.
#define MAKERS_NOTICE(year) "Made by Pellvane.\nFacts of " year "; flags and maps from open data."

constexpr ui::ControlTemplate kControls[] = {
    {kNoId, ControlKind::Icon, AppIconPath, 21, 13, 20, 20},
    {kNoId, ControlKind::Label, "Mundora Version " MUNDORA_VERSION, 62, 10, 176, 8},
    {kNoId, ControlKind::Label, MAKERS_NOTICE("2004"), 61, 20, 146, 21},
    {OkButtonId, ControlKind::PushButton, "OK", 19, 114, 54, 12, st::TabStop},
    {ViewHistoryId, ControlKind::DefaultPushButton, "View Version Histroy", 225, 113, 93, 12,
     st::TabStop | st::MultiLine},
};

} // namespace

std::string AboutNotice(std::string_view factsYear) {
    constexpr std::string_view notice = MAKERS_NOTICE("2004");
    constexpr std::size_t year = notice.find("2004");
    return std::string(notice.substr(0, year)).append(factsYear).append(notice.substr(year + 4));
}

const ui::DialogTemplate AboutDialog = {DialogId, "About Mundora", 331,
                                        188,      kControls,       ui::dialogstyle::Centered};

} // namespace res
