// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CountryEdition.h"

#include "data/Edition2004.h"
#include "data/Edition2025.h"

CountryEdition& CountryEditionOf(Edition edition) {
    static Edition2004 facts2004;
    if (edition != Edition::Facts2025)
        return facts2004;
    // Made on first use only: a run of the 2004 edition never spends on it.
    static Edition2025 facts2025;
    return facts2025;
}
