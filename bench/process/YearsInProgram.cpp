// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the years window in a copy of the program, as the country window will: either
// the window itself with Qt Charts and its data linked in (MUNDORA_YEARS_LINKED), or
// only the loader of its module. bench/whole_process.py measures the start-up of both.

#ifdef MUNDORA_YEARS_LINKED
#include "years/YearsWindow.h"

[[gnu::used]] const QMetaObject* const KeptYearsWindow = &years::YearsWindow::staticMetaObject;
#else
#include "years/OpenYears.h"

[[gnu::used]] bool (*const KeptYearsLoader)(const QString&, const QString&, const years::Context&,
                                            QWidget*) = &years::OpenYearsWindow;
#endif
