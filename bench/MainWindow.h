// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/CBrowserDlg.h"

// The one main window that the figures share, shown and past its start-up timers.
CBrowserDlg& MainWindow();
// Ends it while the application still runs.
void CloseMainWindow();

// Clicks "Country": the full Country list, its first entry selected.
void ClickCountryMode(CBrowserDlg& window);
// Puts the main window in Country mode with the panel in Sort mode, every region
// checked, as a user who is about to narrow the list leaves it.
void EnterSortMode(CBrowserDlg& window);
