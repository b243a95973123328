// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ui {

// Opens the file at path with the application that the desktop associates with it,
// without waiting for it. The path goes to the desktop as a file URL, never through
// a shell; a relative path is taken from the current directory. False where no program
// could be started to open it (no opener such as xdg-open); what the opener then meets
// is the desktop's to report. Tests observe it through Qt's handler for "file" URLs
// (QDesktopServices::setUrlHandler).
bool OpenWithDesktop(const std::string& path);

} // namespace ui
