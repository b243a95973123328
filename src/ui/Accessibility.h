// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// How screen readers see the dialogs: a dialog's children are the controls that it
// shows, in its form's order, so that hidden ones stay out of the accessibility tree;
// a selectable text is read-only text, read whole through the text interface.
// Each dialog and selectable text installs it; it takes effect once.
void InstallAccessibility();

// Tells screen readers that dialog now shows other controls.
void NotifyControlsChanged(QWidget* dialog);

} // namespace ui
