#include "CountryTable.h"

#include "CountryTableData.h"

std::array<CountryRecord, kCountryRowCount + 1> CountryTable;
CountryRecord& SelectedCountry = CountryTable[kSelectedCountrySlot];

void FillCountryTable() {
    for (int row = 0; row < kCountryRowCount; ++row) {
        const CountryRowData& d = kCountryTableData[row];
        CountryRecord& r = CountryTable[row];
        r.Name = d.Name;
        r.Capital = d.Capital;
        r.Population = d.Population;
        r.Area = d.Area;
        r.Location = d.Location;
        r.Coordinates = d.Coordinates;
        r.Nationality = d.Nationality;
        r.EthnicGroups = d.EthnicGroups;
        r.Religions = d.Religions;
        r.Languages = d.Languages;
        r.Independence = d.Independence;
        r.Currency = d.Currency;
        r.InternetCode = d.InternetCode;
        r.InternetUsers = d.InternetUsers;
        r.MapFile = d.MapFile;
        r.FlagFile = d.FlagFile;
        r.UtcHours = d.UtcHours;
        r.DstFlag = d.DstFlag;
        r.ExtraMinutes = d.ExtraMinutes;
        r.CallingCode = d.CallingCode;
    }
}
