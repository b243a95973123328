// SPDX-License-Identifier: GPL-3.0-or-later
// The list box's searches, FindRow and the search by any name on arbitrary text (any
// bytes, any script, pastes of thousands of characters), over the full Country list.
// The first byte of an input picks the index a search starts after; the rest is the
// text, read as UTF-8 and, for a paste of broken UTF-16, as UTF-16 too. Whatever a
// search finds must answer the text, and inserting and deleting the text must leave
// the list as it was. The names are searched in an edition and a language of another
// script that the first byte picks, near misses included.

#include "data/Editions.h"
#include "fuzz/FuzzApplication.h"
#include "names/NameFinder.h"
#include "platform/TextCompare.h"
#include "ui/SortedListBox.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

ui::SortedListBox* List = nullptr;
// Finders of every edition in languages of other scripts than Latin: the names that
// a misspelling may be near.
struct Finder {
    const Edition* Facts;
    std::unique_ptr<names::NameFinder> Names;
};
std::vector<Finder>* Finders = nullptr;

void CheckFound(const Edition& edition, const names::NameFinder& finder, const QString& typed) {
    for (SearchMode mode : SearchModes) {
        const names::FoundRows found = finder.Find(mode, typed);
        FUZZ_EXPECT((found.Found == names::FoundRows::How::Nothing) == found.Rows.empty());
        int previous = -1;
        for (const names::NamedRow& named : found.Rows) {
            FUZZ_EXPECT(named.Row > previous && named.Row < edition.RowCount());
            FUZZ_EXPECT(!named.Name.isEmpty());
            previous = named.Row;
        }
        if (found.Found == names::FoundRows::How::Named)
            FUZZ_EXPECT(finder.RowsNamed(mode, typed) == found.Rows);
    }
}

void CheckSorted(const ui::SortedListBox& list, int around) {
    for (int i = std::max(around - 1, 1); i <= std::min(around + 1, list.GetCount() - 1); ++i)
        FUZZ_EXPECT(platform::CompareIgnoringCase(list.GetText(i - 1), list.GetText(i)) <= 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QApplication>();
    static ui::SortedListBox list;
    List = &list;
    List->AddStrings(DefaultEdition().ListTexts(SearchMode::Country));
    static std::vector<Finder> finders;
    for (const Edition& edition : Editions()) {
        for (const char* language : {"ru", "ja", "ar", "hi"}) {
            finders.push_back(
                {&edition,
                 std::make_unique<names::NameFinder>(
                     edition, names::LanguageChoice{{language}, MUNDORA_LANGUAGE_NAMES_DIR})});
        }
    }
    Finders = &finders;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // -2 to 253: before, inside and past the list's 273 entries.
    const int startAfter = int(data[0]) - 2;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ui::SortedListBox& list = *List;
    const int count = list.GetCount();

    const int prefixed = list.FindString(startAfter, text);
    FUZZ_EXPECT(prefixed >= -1 && prefixed < count);
    if (prefixed >= 0)
        FUZZ_EXPECT(platform::StartsWithIgnoringCase(list.GetText(prefixed), text));

    const int exact = list.FindStringExact(startAfter, text);
    FUZZ_EXPECT(exact >= -1 && exact < count);
    if (exact >= 0)
        FUZZ_EXPECT(platform::EqualsIgnoringCase(list.GetText(exact), text));

    const int before = list.GetCurSel();
    const int selected = list.SelectString(startAfter, text);
    FUZZ_EXPECT(selected == prefixed);
    FUZZ_EXPECT(list.GetCurSel() == (selected >= 0 ? selected : before));

    const int added = list.AddString(text);
    FUZZ_EXPECT(added >= 0 && added <= count && list.GetText(added) == text);
    CheckSorted(list, added);
    FUZZ_EXPECT(list.DeleteString(added) == count);

    for (const Edition& edition : Editions()) {
        if (const std::optional<int> row = edition.FindRow(text)) {
            FUZZ_EXPECT(*row >= 0 && *row < edition.RowCount());
            FUZZ_EXPECT(!text.empty() && text != "NA");
        }
    }
    const QString typed = QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::u16string units((text.size() + 1) / 2, u'\0');
    std::memcpy(units.data(), text.data(), text.size());
    const QString pasted = QString::fromStdU16String(units);
    // The first byte picks the edition and language too.
    const Finder& finder = (*Finders)[data[0] % Finders->size()];
    CheckFound(*finder.Facts, *finder.Names, typed);
    CheckFound(*finder.Facts, *finder.Names, pasted);
    return 0;
}
