// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CountryTable.h"

#include "data/CountryTableData.h"

std::array<CountryRecord, kCountryRowCount + 1> CountryTable;
CountryRecord& SelectedCountry = CountryTable[kSelectedCountrySlot];

void FillCountryTable() {
    for (int row = 0; row < kCountryRowCount; ++row)
        AssignRowData(CountryTable[row], kCountryTableData[row]);
}

void AssignRowData(CountryRecord& record, const CountryRowData& data) {
    for (std::size_t i = 0; i < CountryTextFields.size(); ++i)
        record.*CountryTextFields[i].Member = data.Texts[i];
    for (std::size_t i = 0; i < CountryNumberFields.size(); ++i)
        record.*CountryNumberFields[i].Member = data.Numbers[i];
}
