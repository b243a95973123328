// SPDX-License-Identifier: GPL-3.0-or-later
// The names' part of a keystroke that no list entry answers: the search of every name
// of the mode, and of the nearest names where none is the text or begins with it,
// beside the bare list's own search of the same keystrokes.

#include "bench/BareListWindow.h"
#include "bench/Figures.h"
#include "bench/TypedTexts.h"
#include "data/Editions.h"
#include "names/NameFinder.h"
#include "support/LanguageNames.h"
#include "ui/QtText.h"

#include <array>

namespace {

constexpr const auto& Misspelt = MisspeltTexts;

// A German user's finder, with CLDR's German names among those searched: read at the
// first search, and the nearest names' index made at the first near miss.
const names::NameFinder& Finder() {
    static const names::NameFinder finder(DefaultEdition(), support::BuildLanguages({"de"}));
    return finder;
}

void NearMissMundora(benchmark::State& state) {
    const names::NameFinder& finder = Finder();
    std::size_t next = 0;
    for (auto _ : state) {
        const QString typed = QString::fromLatin1(Misspelt[next++ % Misspelt.size()]);
        benchmark::DoNotOptimize(finder.Find(SearchMode::Country, typed));
    }
}

void NearMissBaseline(benchmark::State& state) {
    QStringList texts;
    for (const std::string_view text : DefaultEdition().ListTexts(SearchMode::Country))
        texts << ui::ToQString(text);
    BareListWindow bare(texts);
    std::size_t next = 0;
    for (auto _ : state)
        bare.Search(QString::fromLatin1(Misspelt[next++ % Misspelt.size()]));
}

} // namespace

void AddNameFigures() {
    AddFigure({"names of a misspelt keystroke",
               "QLineEdit::setText, QListWidget::findItems, select", 1, 1},
              NearMissMundora, NearMissBaseline);
}
