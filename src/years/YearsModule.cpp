// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the module that holds the years window, Qt Charts and the data, which the
// program loads at the first "Years..." so that its start-up does not pay for them.
#include "years/YearsModule.h"
#include "years/YearsWindow.h"

extern "C" Q_DECL_EXPORT const char* mundora_years_version() {
    return MUNDORA_VERSION;
}

extern "C" Q_DECL_EXPORT QDialog* mundora_years_create(const QString& code,
                                                       const QString& shownName,
                                                       const years::Context& context,
                                                       QWidget* parent) {
    return new years::YearsWindow(code, shownName, context, parent);
}
