// SPDX-License-Identifier: GPL-3.0-or-later
// The user's languages as gettext chooses them, in a table of environments: what
// desktops, terminals and users set.
#include "platform/UserLanguages.h"

#include <QMap>
#include <QTest>

using Environment = QMap<QByteArray, QByteArray>;

// Lets the environment table serve as a QTest data column.
Q_DECLARE_METATYPE(Environment)

class TestUserLanguages : public QObject {
    Q_OBJECT
private slots:
    void chosenAsGettextChooses_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("nothing set") << Environment{} << QStringList{};
        // Only the language part of the locale is kept; territory and codeset are dropped.
        QTest::newRow("LANG") << Environment{{"LANG", "ru_RU.UTF-8"}} << QStringList{"ru"};
        QTest::newRow("LC_MESSAGES before LANG")
            << Environment{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}
            << QStringList{"ja"};
        QTest::newRow("LC_ALL before both") << Environment{{"LANG", "de_DE.UTF-8"},
                                                           {"LC_MESSAGES", "ja_JP.UTF-8"},
                                                           {"LC_ALL", "el_GR.UTF-8"}}
                                            << QStringList{"el"};
        // An empty LC_ALL is passed over, so LANG decides.
        QTest::newRow("an empty LC_ALL counts as unset")
            << Environment{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", ""}} << QStringList{"es"};
        // LANGUAGE gives an ordered list, and each entry is cut to its language.
        QTest::newRow("LANGUAGE's list before the locale")
            << Environment{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:fr_CA:de"}}
            << QStringList{"sv", "fr", "de"};
        // Under the C locale, LANGUAGE is ignored and no language is chosen.
        QTest::newRow("LANGUAGE passed over under C")
            << Environment{{"LANG", "C"}, {"LANGUAGE", "de"}} << QStringList{};
        QTest::newRow("LANGUAGE passed over under C.UTF-8")
            << Environment{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}} << QStringList{};
        QTest::newRow("POSIX") << Environment{{"LANG", "POSIX"}} << QStringList{};
        // LANGUAGE takes effect only when some locale variable names a language.
        QTest::newRow("LANGUAGE alone, without a locale")
            << Environment{{"LANGUAGE", "de"}} << QStringList{};
        // The @modifier is dropped along with the codeset and territory.
        QTest::newRow("a modifier")
            << Environment{{"LANG", "sr_RS.UTF-8@latin"}} << QStringList{"sr"};
        QTest::newRow("a language of three letters")
            << Environment{{"LANG", "ast_ES.UTF-8"}} << QStringList{"ast"};
        // pt_BR and pt_PT both give pt, which is listed once, and the empty entry between the two
        // colons is skipped.
        QTest::newRow("each language once")
            << Environment{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:pt_PT:pt::en"}}
            << QStringList{"pt", "en"};
        // A language names a file: nothing but its letters may reach the path.
        QTest::newRow("no path through LANGUAGE")
            << Environment{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "../../etc/passwd:x/y:DE:fr"}}
            << QStringList{"fr"};
        // A LANG whose language part holds path characters gives no language. In the row above,
        // ../../etc/passwd, x/y and upper-case DE are likewise passed over, leaving fr, and LANG's
        // de is not added.
        QTest::newRow("no path through LANG")
            << Environment{{"LANG", "../de_DE.UTF-8"}} << QStringList{};
    }
    void chosenAsGettextChooses() {
        QFETCH(Environment, environment);
        QFETCH(QStringList, languages);
        // Answers like getenv: nullptr for an unset name, otherwise a pointer into the table,
        // which outlives the UserLanguages call.
        const auto lookup = [&environment](const char* name) -> const char* {
            const auto found = environment.constFind(name);
            return found == environment.cend() ? nullptr : found->constData();
        };
        QStringList chosen;
        for (const std::string& language : platform::UserLanguages(lookup))
            chosen << QString::fromStdString(language);
        QCOMPARE(chosen, languages);
    }
};

QTEST_APPLESS_MAIN(TestUserLanguages)
#include "tst_userlanguages.moc"
