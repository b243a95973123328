// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace names {

// Whose names a finder reads besides the editions' own: the user's languages, the
// first preferred, and the folder of CLDR's names files, one per language ("de.tsv").
struct LanguageChoice {
    std::vector<std::string> Languages;
    std::string Folder;

    // The languages of the user's environment (as gettext chooses them) and the names
    // files in the program's data folder, where the build and the install put them.
    static LanguageChoice OfUser();
};

// A name of a row in the user's language, under one of its keys.
struct LanguageName {
    std::string Key;
    int Row;
    QString Text;
};

// The names of the edition's rows in the user's language, sorted by key and row: ISO
// 3166-1's names as the system's catalogues translate them, and CLDR's names of the
// first language of the choice whose file gives names (English has none: its names are
// the editions' own). Reads the catalogues and the files up to that one.
std::vector<LanguageName> ReadLanguageNames(const Edition& edition, const LanguageChoice& choice);

// A names file's (territory code, name) pairs, "DE\tDeutschland" a line. None where the
// file is missing, unreadable, larger than 1 MiB or damaged: not UTF-8, or with a line
// that is not a code of two capital letters, a tab and a name without control
// characters.
std::vector<std::pair<std::string, QString>> ReadTerritoryNames(const std::string& path);

} // namespace names
