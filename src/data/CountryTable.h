// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"

#include <array>

// Rows 0 (World) to 267 hold the built-in data; slot 268 holds the row opened last.
inline constexpr int kCountryRowCount = 268;
inline constexpr int kSelectedCountrySlot = 268;

extern std::array<CountryRecord, kCountryRowCount + 1> CountryTable;
extern CountryRecord& SelectedCountry;

// Gives rows 0 to 267 their built-in values; slot 268 is left alone.
void FillCountryTable();

// Gives record every field of one row's built-in values.
void AssignRowData(CountryRecord& record, const CountryRowData& data);
