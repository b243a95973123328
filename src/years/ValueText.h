// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace years {

struct Fact;

// A value as the window writes it, in the fact's unit: "60,424,213", "547,030 sq km",
// "0.4%", "$11,800", and money from a million up in words: "$1.737 trillion".
QString ValueText(const Fact& fact, double value);

// The power of a thousand that a chart's axis counts in, for values up to largest:
// {1e6, "millions"}; {1, ""} below a thousand.
struct AxisScale {
    double Divisor = 1;
    QString Word;
};
AxisScale ScaleFor(double largest);

// Editions first to last: "1990-1996" with an en dash, or "2004" for one.
QString EditionsText(int first, int last);
// Editions in runs of years that follow one another: "1990-2000, 2018".
QString EditionsText(QList<int> editions);

} // namespace years
