// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"
#include "names/NameFinder.h"
#include "years/Context.h"

#include <QList>
#include <QString>

// The Factbook entities that text names in edition, as the main window's finder finds
// them, for the years window to compare with: by a country's names first, then by a
// capital's ("Peking"), then by an internet code's; a misspelling finds the nearest
// names as it does in the list. Each entity once.
QList<years::NamedEntity> EntitiesNamed(const names::NameFinder& finder, const Edition& edition,
                                        const QString& text);
