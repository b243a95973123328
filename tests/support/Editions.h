// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Editions.h"

#include <QTest>

#include <string>
#include <string_view>
#include <vector>

namespace support {

// The edition of that year; the tests name only editions that exist.
inline const Edition& EditionOfYear(std::string_view year) {
    const Edition* edition = FindEdition(year);
    Q_ASSERT(edition);
    return *edition;
}

inline const Edition& Facts2004() {
    return EditionOfYear("2004");
}

inline const Edition& Facts2025() {
    return EditionOfYear("2025");
}

// Every row of edition as a record, in row order.
inline std::vector<CountryRecord> RecordsOf(const Edition& edition) {
    std::vector<CountryRecord> records;
    for (int row = 0; row < edition.RowCount(); ++row)
        records.push_back(edition.Record(row));
    return records;
}

} // namespace support

// A record that a comparison finds wrong prints field by field.
inline char* toString(const CountryRecord& record) {
    std::string text;
    for (const auto& field : CountryTextFields)
        text.append(field.Name).append("=\"").append(record.*field.Member).append("\" ");
    for (const auto& field : CountryNumberFields)
        text.append(field.Name)
            .append("=")
            .append(std::to_string(record.*field.Member))
            .append(" ");
    text.pop_back();
    return qstrdup(text.c_str());
}

Q_DECLARE_METATYPE(const Edition*)

inline char* toString(const ClockRule& rule) {
    const std::string text = "Zone=\"" + std::string(rule.Zone) + "\" FallbackZone=\"" +
                             std::string(rule.FallbackZone) +
                             "\" UtcHours=" + std::to_string(rule.UtcHours) +
                             " DstFlag=" + std::to_string(rule.DstFlag) +
                             " ExtraMinutes=" + std::to_string(rule.ExtraMinutes);
    return qstrdup(text.c_str());
}
