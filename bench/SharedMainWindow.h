// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/MainWindow.h"

// The one main window that the figures share, shown and past its start-up timers.
MainWindow& SharedMainWindow();
// Ends it while the application still runs.
void CloseSharedMainWindow();

// Clicks "Country": the full Country list, its first entry selected.
void ClickCountryMode(MainWindow& window);
// Puts the main window in Country mode with the panel in Sort mode, every region
// checked, as a user who is about to narrow the list leaves it.
void EnterSortMode(MainWindow& window);
