// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <string>
#include <string_view>

// The program's resources besides its forms: strings and its icon.
namespace res {

// The About box's notice of its maker and of the year of the facts shown.
std::string AboutNotice(std::string_view factsYear);

inline constexpr int AboutMenuStringId = 101;
inline constexpr int AppNameStringId = 102;
inline constexpr int AlreadyLaunchedStringId = 103;

// The text of string resource id, or nothing when there is none.
std::string_view LoadStringResource(int id);

// Icon 128, the program's globe.
QIcon LoadAppIcon();

} // namespace res
