// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/Context.h"

#include <QString>

class QWidget;

namespace years {

// Opens "<shownName> through the years" for the entity with Factbook code `code` ("FR";
// a 2004 row's upper-cased source code, a 2025 row's entity code) modally over parent,
// and returns when it is closed; context: what the program lends the window (its
// edition, its finding of a country). The window's code and data are a module beside
// the program, loaded at the first call; where it cannot load, a message box says so.
// Returns whether the window opened.
bool OpenYearsWindow(const QString& code, const QString& shownName, const Context& context,
                     QWidget* parent);

// The same with the module of another folder (the tests' build tree).
bool OpenYearsWindow(const QString& code, const QString& shownName, const Context& context,
                     QWidget* parent, const QString& moduleFolder);

} // namespace years
