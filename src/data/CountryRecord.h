#pragma once

#include <cstdint>
#include <string>

// One row of the country table: sixteen texts, three time numbers, the calling code.
// Texts are plain ASCII kept exactly as stored, trailing blanks included; "NA" marks
// a missing value. Equality of two texts is byte equality (std::string's ==).
struct CountryRecord {
    std::string Name;
    std::string Capital;
    std::string Population;
    std::string Area;
    std::string Location;
    std::string Coordinates;
    std::string Nationality;
    std::string EthnicGroups;
    std::string Religions;
    std::string Languages;
    std::string Independence;
    std::string Currency;
    std::string InternetCode;
    std::string InternetUsers;
    std::string MapFile;
    std::string FlagFile;
    std::int32_t UtcHours = 0;
    std::int32_t DstFlag = 0;
    std::int32_t ExtraMinutes = 0;
    std::string CallingCode;

    bool operator==(const CountryRecord&) const = default;
};
