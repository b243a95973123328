// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// Puts text on the clipboard, for Ctrl+V and the desktop's Paste.
void CopyToClipboard(const QString& text);
// Puts text on X11's selection, for the middle button; nothing where there is none.
void CopyToSelectionClipboard(const QString& text);

} // namespace ui
