// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Accelerator.h"
#include "ui/DialogTemplate.h"

#include <QIcon>

#include <span>
#include <string>
#include <string_view>

// The program's resources: dialog templates, strings, accelerators and its icon.
namespace res {

extern const ui::DialogTemplate AboutDialog;   // 100
extern const ui::DialogTemplate BrowserDialog; // 102
extern const ui::DialogTemplate ResultDialog;  // 103

// The About box's notice of its maker and of the year of the facts shown.
std::string AboutNotice(std::string_view factsYear);

inline constexpr int AboutMenuStringId = 101;
inline constexpr int AppNameStringId = 102;
inline constexpr int AlreadyLaunchedStringId = 103;

// The text of string resource id, or nothing when there is none.
std::string_view LoadStringResource(int id);

// Accelerators 131 of the main window.
extern const std::span<const ui::Accelerator> BrowserAccelerators;

// Icon 128, the program's globe.
QIcon LoadAppIcon();
inline constexpr std::string_view AppIconPath = ":/icons/mundora-32.png";

} // namespace res
