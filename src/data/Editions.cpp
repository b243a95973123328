// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Editions.h"

const Edition& DefaultEdition() {
    return Editions().front();
}

const Edition* FindEdition(std::string_view year) {
    for (const Edition& edition : Editions()) {
        if (edition.Year() == year)
            return &edition;
    }
    return nullptr;
}

std::string EditionYears() {
    std::string years;
    for (const Edition& edition : Editions())
        years.append(years.empty() ? "" : " or ").append(edition.Year());
    return years;
}
