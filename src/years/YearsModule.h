// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/Context.h"

class QDialog;
class QString;
class QWidget;

// What the years window's module exports and its loader resolves: the module's build
// version, which must be the program's, and the function that makes the window.
namespace years {

inline constexpr char VersionSymbol[] = "mundora_years_version";
inline constexpr char CreateSymbol[] = "mundora_years_create";

using VersionFunction = const char* (*)();
using CreateFunction = QDialog* (*)(const QString& code, const QString& shownName,
                                    const Context& context, QWidget* parent);

} // namespace years
