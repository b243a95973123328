// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"

#include <span>
#include <string>
#include <string_view>

// Every edition of the facts, oldest first; they live for the whole run.
std::span<const Edition> Editions();

// The edition shown when nobody chooses one: the first.
const Edition& DefaultEdition();
// The edition that year names exactly, or none.
const Edition* FindEdition(std::string_view year);
// The years of every edition, for a message: "2004 or 2025".
std::string EditionYears();
