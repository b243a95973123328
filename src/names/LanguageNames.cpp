// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/LanguageNames.h"

#include "names/MatchingKey.h"
#include "platform/FileAccess.h"
#include "platform/MessageCatalogue.h"
#include "platform/ProgramDataFolder.h"
#include "platform/UserLanguages.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace names {

namespace {

constexpr const char* IsoCountryNames = "iso_3166-1";
constexpr const char* EnglishLanguage = "en";
// Ten times the largest file that CLDR 41 gives.
constexpr std::size_t MaxFileBytes = 1 << 20;

bool IsCode(const QString& code) {
    return code.size() == 2 &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool IsName(const QString& name) {
    return !name.isEmpty() &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

void Add(std::vector<LanguageName>& names, int row, const QString& text) {
    for (std::string& key : MatchingKeys(text)) {
        if (!key.empty())
            names.push_back({std::move(key), row, text});
    }
}

} // namespace

LanguageChoice LanguageChoice::OfUser() {
    const std::string data = platform::ProgramDataFolder(MUNDORA_DATADIR_FROM_PROGRAM);
    return {platform::UserLanguages(), data.empty() ? std::string() : data + "/names"};
}

std::vector<std::pair<std::string, QString>> ReadTerritoryNames(const std::string& path) {
    const platform::SmallFile file = platform::ReadSmallFile(path, MaxFileBytes);
    if (file.Result != platform::SmallFile::Status::Read)
        return {};
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text =
        decoder(QByteArrayView(file.Content.data(), qsizetype(file.Content.size())));
    if (decoder.hasError())
        return {};
    std::vector<std::pair<std::string, QString>> names;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString code = line.left(tab);
        const QString name = line.mid(tab + 1);
        if (tab < 0 || !IsCode(code) || !IsName(name))
            return {};
        names.emplace_back(code.toStdString(), name);
    }
    return names;
}

std::vector<LanguageName> ReadLanguageNames(const Edition& edition, const LanguageChoice& choice) {
    std::vector<LanguageName> names;
    for (const RowText& msgid : edition.TranslatedNames()) {
        const std::string english(msgid.Text);
        const std::string translation = platform::Translate(IsoCountryNames, english);
        if (translation != english) // the English names are among the edition's own
            Add(names, msgid.Row, QString::fromStdString(translation));
    }
    for (const std::string& language : choice.Languages) {
        if (language == EnglishLanguage)
            break;
        const auto territories = ReadTerritoryNames(choice.Folder + "/" + language + ".tsv");
        for (const auto& [code, text] : territories) {
            for (const RowText& territory : edition.RowsOfTerritory(code))
                Add(names, territory.Row, text);
        }
        if (!territories.empty())
            break;
    }
    // A name that the catalogues and CLDR both give counts once.
    std::stable_sort(names.begin(), names.end(), [](const LanguageName& a, const LanguageName& b) {
        return std::tie(a.Key, a.Row) < std::tie(b.Key, b.Row);
    });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const LanguageName& a, const LanguageName& b) {
                                return a.Key == b.Key && a.Row == b.Row;
                            }),
                names.end());
    return names;
}

} // namespace names
