// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"

// Generated from country-table.jsonl by tools/gen_country_table.py.
extern const CountryRowData kCountryTableData[268];
