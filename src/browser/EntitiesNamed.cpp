// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EntitiesNamed.h"

#include "ui/QtText.h"

#include <algorithm>

QList<years::NamedEntity> EntitiesNamed(const names::NameFinder& finder, const Edition& edition,
                                        const QString& text) {
    QList<years::NamedEntity> found;
    for (SearchMode mode : {SearchMode::Country, SearchMode::Capital, SearchMode::InternetCode}) {
        for (const names::NamedRow& named : finder.Find(mode, text).Rows) {
            const QString code = ui::ToQString(edition.Entity(named.Row));
            if (!code.isEmpty() && std::ranges::none_of(found, [&code](const auto& entity) {
                    return entity.Code == code;
                }))
                found.append({code, ui::ToQString(edition.Name(named.Row)).trimmed(), named.Name});
        }
        if (!found.isEmpty())
            break;
    }
    return found;
}
