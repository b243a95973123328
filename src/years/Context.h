// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace years {

// An entity that a typed text names: its Factbook code ("GM"), its name in the program
// ("Germany") and the name that the text matched ("Deutschland").
struct NamedEntity {
    QString Code;
    QString Name;
    QString Matched;
};

// The entities that a text names by any of their names: none, one, or several where it
// names several ("Congo").
using EntityFinder = std::function<QList<NamedEntity>(const QString& text)>;

// What the program that opens the years window lends it.
struct Context {
    // The year of the program's own edition ("2004"), which the ranking offers first;
    // 0 for none.
    int Edition = 0;
    // How "Compare with..." finds a country by any name; without one the window offers
    // no comparison.
    EntityFinder Finder;
};

} // namespace years
