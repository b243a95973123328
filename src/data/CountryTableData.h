#pragma once

#include <cstdint>
#include <string_view>

// The built-in values of one row, in the field order of CountryRecord.
struct CountryRowData {
    std::string_view Name;
    std::string_view Capital;
    std::string_view Population;
    std::string_view Area;
    std::string_view Location;
    std::string_view Coordinates;
    std::string_view Nationality;
    std::string_view EthnicGroups;
    std::string_view Religions;
    std::string_view Languages;
    std::string_view Independence;
    std::string_view Currency;
    std::string_view InternetCode;
    std::string_view InternetUsers;
    std::string_view MapFile;
    std::string_view FlagFile;
    std::int32_t UtcHours;
    std::int32_t DstFlag;
    std::int32_t ExtraMinutes;
    std::string_view CallingCode;
};

// Generated from country-table.jsonl by tools/gen_country_table.py.
extern const CountryRowData kCountryTableData[268];
