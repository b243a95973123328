// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"
#include "ui/QtText.h"

#include <QTest>

#include <map>
#include <span>

namespace {

using ui::ToQString;

const Edition& Facts = support::Facts2004();
const std::span<const RegionData> Regions = Facts.Regions();

// What a region takes away and brings back: its members' entries, member by member.
QStringList RegionTexts(const RegionData& region, SearchMode mode) {
    QStringList texts;
    for (int row : region.Members) {
        for (const RowText& entry : Facts.ListTextsOfRow(row, mode))
            texts << ToQString(entry.Text);
    }
    return texts;
}

QStringList TextsOf(int region, SearchMode mode) {
    return RegionTexts(Regions[static_cast<std::size_t>(region)], mode);
}

} // namespace

class TestRegions : public QObject {
    Q_OBJECT
private slots:
    void textCounts_data() {
        QTest::addColumn<int>("region"); // index in Regions
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("capital");
        QTest::addColumn<int>("internet");
        QTest::newRow("Central America")
            << 0 << "Central America and the Caribbean" << 32 << 32 << 31 << 31;
        // Aliases count with their rows: "USA"; "UK", "GB", "Great Britain" and
        // "Vatican City(Holy See)".
        QTest::newRow("North America") << 1 << "North America" << 5 << 6 << 5 << 5;
        QTest::newRow("South America") << 2 << "South America" << 14 << 14 << 14 << 14;
        QTest::newRow("Africa") << 3 << "Africa" << 60 << 60 << 54 << 54;
        QTest::newRow("Asia") << 4 << "Asia" << 58 << 58 << 51 << 54;
        QTest::newRow("Europe") << 5 << "Europe" << 48 << 52 << 48 << 49;
        QTest::newRow("Oceania") << 6 << "Oceania" << 34 << 34 << 22 << 25;
        QTest::newRow("Antarctic") << 7 << "Antarctic Region  " << 6 << 6 << 0 << 2;
        QTest::newRow("Arctic") << 8 << "Arctic Region" << 5 << 5 << 3 << 3;
        QTest::newRow("Map") << 9 << "Map" << 8 << 8 << 2 << 2;
    }
    void textCounts() {
        QFETCH(int, region);
        QFETCH(QString, caption);
        QFETCH(int, members);
        QFETCH(int, country);
        QFETCH(int, capital);
        QFETCH(int, internet);
        const RegionData& shown = Regions[static_cast<std::size_t>(region)];
        QCOMPARE(ToQString(shown.Caption), caption);
        QCOMPARE(static_cast<int>(shown.Members.size()), members);
        QCOMPARE(TextsOf(region, SearchMode::Country).size(), country);
        QCOMPARE(TextsOf(region, SearchMode::Capital).size(), capital);
        QCOMPARE(TextsOf(region, SearchMode::InternetCode).size(), internet);
    }

    // The member rows, by the Name that the table stores, in the region's order.
    void membersByName_data() {
        QTest::addColumn<int>("region"); // index in Regions
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Central America") << 0
                                         << QStringList{"Anguilla",
                                                        "Antigua and Barbuda",
                                                        "Aruba",
                                                        "Bahamas, The",
                                                        "Barbados",
                                                        "Belize",
                                                        "British Virgin Islands",
                                                        "Cayman Islands",
                                                        "Costa Rica",
                                                        "Cuba",
                                                        "Dominica",
                                                        "Dominican Republic",
                                                        "El Salvador",
                                                        "Grenada",
                                                        "Guadeloupe",
                                                        "Guatemala",
                                                        "Haiti",
                                                        "Honduras",
                                                        "Jamaica",
                                                        "Martinique",
                                                        "Montserrat",
                                                        "Navassa Island",
                                                        "Netherlands Antilles",
                                                        "Nicaragua",
                                                        "Panama",
                                                        "Puerto Rico",
                                                        "Saint Kitts and Nevis",
                                                        "Saint Lucia",
                                                        "Saint Vincent and the Grenadines",
                                                        "Trinidad and Tobago",
                                                        "Turks and Caicos Islands",
                                                        "Virgin Islands"};
        QTest::newRow("North America") << 1
                                       << QStringList{"Bermuda", "Canada", "Mexico",
                                                      "Saint Pierre and Miquelon", "United States"};
        QTest::newRow("South America") << 2
                                       << QStringList{"Argentina",
                                                      "Bolivia",
                                                      "Brazil",
                                                      "Chile",
                                                      "Colombia",
                                                      "Ecuador",
                                                      "Falkland Islands (Islas Malvinas)",
                                                      "French Guiana",
                                                      "Guyana",
                                                      "Paraguay",
                                                      "Peru",
                                                      "Suriname",
                                                      "Uruguay",
                                                      "Venezuela"};
        QTest::newRow("Africa") << 3
                                << QStringList{"Algeria",
                                               "Angola",
                                               "Bassas da India",
                                               "Benin",
                                               "Botswana",
                                               "Burkina Faso",
                                               "Burundi",
                                               "Cameroon",
                                               "Central African Republic",
                                               "Chad",
                                               "Comoros",
                                               "Congo, Democratic Republic of the",
                                               "Congo, Republic of the",
                                               "Cote d'Ivoire",
                                               "Djibouti",
                                               "Egypt",
                                               "Equatorial Guinea",
                                               "Eritrea",
                                               "Ethiopia",
                                               "Europa Island",
                                               "Gabon",
                                               "Gambia, The",
                                               "Ghana",
                                               "Glorioso Islands",
                                               "Guinea",
                                               "Guinea-Bissau",
                                               "Juan de Nova Island",
                                               "Kenya",
                                               "Lesotho",
                                               "Liberia",
                                               "Libya",
                                               "Madagascar",
                                               "Malawi",
                                               "Mali",
                                               "Mauritania",
                                               "Mayotte",
                                               "Morocco",
                                               "Mozambique",
                                               "Namibia",
                                               "Niger",
                                               "Nigeria",
                                               "Reunion",
                                               "Rwanda",
                                               "Saint Helena",
                                               "Sao Tome and Principe",
                                               "Senegal",
                                               "Seychelles",
                                               "Sierra Leone",
                                               "Somalia",
                                               "South Africa",
                                               "Sudan",
                                               "Swaziland",
                                               "Tanzania",
                                               "Togo",
                                               "Tromelin Island",
                                               "Tunisia",
                                               "Uganda",
                                               "Western Sahara",
                                               "Zambia",
                                               "Zimbabwe"};
        QTest::newRow("Asia") << 4
                              << QStringList{"Afghanistan",
                                             "Armenia",
                                             "Ashmoreand Cartier Islands",
                                             "Azerbaijan",
                                             "Bahrain",
                                             "Bangladesh",
                                             "Bhutan",
                                             "Brunei",
                                             "Burma",
                                             "Cambodia",
                                             "China",
                                             "Christmas Island",
                                             "Cocos (Keeling) Islands",
                                             "Cyprus",
                                             "East Timor",
                                             "Gaza Strip",
                                             "Georgia",
                                             "Hong Kong",
                                             "India",
                                             "Indonesia",
                                             "Iran",
                                             "Iraq",
                                             "Israel",
                                             "Japan",
                                             "Jordan",
                                             "Kazakhstan",
                                             "Korea, North",
                                             "Korea, South",
                                             "Kuwait",
                                             "Kyrgyzstan",
                                             "Laos",
                                             "Lebanon",
                                             "Macau",
                                             "Malaysia",
                                             "Maldives",
                                             "Mongolia",
                                             "Nepal",
                                             "Oman",
                                             "Pakistan",
                                             "Paracel Islands",
                                             "Philippines",
                                             "Qatar",
                                             "Russia",
                                             "Saudi Arabia",
                                             "Singapore",
                                             "Spratly Islands",
                                             "Sri Lanka",
                                             "Syria",
                                             "Taiwan",
                                             "Tajikistan",
                                             "Thailand",
                                             "Turkey",
                                             "Turkmenistan",
                                             "United Arab Emirates",
                                             "Uzbekistan",
                                             "Vietnam",
                                             "West Bank",
                                             "Yemen"};
        QTest::newRow("Europe") << 5
                                << QStringList{"Albania",
                                               "Andorra",
                                               "Austria",
                                               "Belarus",
                                               "Belgium",
                                               "Bosnia and Herzegovina",
                                               "Bulgaria",
                                               "Croatia",
                                               "Czech Republic",
                                               "Denmark",
                                               "Estonia",
                                               "Faroe Islands",
                                               "Finland",
                                               "France",
                                               "Germany",
                                               "Gibraltar",
                                               "Greece",
                                               "Guernsey",
                                               "Holy See (Vatican City)",
                                               "Hungary",
                                               "Ireland",
                                               "Iceland",
                                               "Italy",
                                               "Jersey",
                                               "Latvia",
                                               "Liechtenstein",
                                               "Lithuania",
                                               "Luxembourg",
                                               "Macedonia, The Former Yugoslav Republic of",
                                               "Malta",
                                               "Man, Isle of",
                                               "Moldova",
                                               "Monaco",
                                               "Netherlands",
                                               "Norway",
                                               "Poland",
                                               "Portugal",
                                               "Romania",
                                               "Russia",
                                               "San Marino",
                                               "Serbia and Montenegro",
                                               "Slovakia",
                                               "Slovenia",
                                               "Spain",
                                               "Sweden",
                                               "Switzerland",
                                               "Ukraine",
                                               "United Kingdom"};
        QTest::newRow("Oceania") << 6
                                 << QStringList{"American Samoa",
                                                "Australia",
                                                "Baker Island",
                                                "Cook Islands",
                                                "Coral Sea Islands",
                                                "Fiji",
                                                "French Polynesia",
                                                "Guam",
                                                "Howland Island",
                                                "Jarvis Island",
                                                "Johnston Atoll",
                                                "Kingman Reef",
                                                "Kiribati",
                                                "Marshall Islands",
                                                "Micronesia, Federated States of",
                                                "Midway Islands",
                                                "Nauru",
                                                "New Caledonia",
                                                "New Zealand",
                                                "Niue",
                                                "Norfolk Island",
                                                "Northern Mariana Islands",
                                                "Palau",
                                                "Palmyra Atoll",
                                                "Papua New Guinea",
                                                "Pitcairn Islands",
                                                "Samoa",
                                                "Solomon Islands",
                                                "Tokelau",
                                                "Tonga",
                                                "Tuvalu",
                                                "Vanuatu",
                                                "Wake Island",
                                                "Wallis and Futuna"};
        QTest::newRow("Antarctic") << 7
                                   << QStringList{"Antarctica",
                                                  "Bouvet Island",
                                                  "French Southern and Antarctic Lands",
                                                  "Heard Island and McDonald Islands",
                                                  "South Georgia and the South Sandwich Islands",
                                                  "Southern Ocean"};
        QTest::newRow("Arctic") << 8
                                << QStringList{"Arctic Ocean", "Greenland", "Iceland", "Jan Mayen",
                                               "Svalbard"};
        QTest::newRow("Map") << 9 << QStringList{"Atlantic Ocean", "British Indian Ocean Territory",
                                                 "Cape Verde",     "Clipperton Island",
                                                 "Indian Ocean",   "Mauritius",
                                                 "Pacific Ocean",  "World"};
    }
    void membersByName() {
        QFETCH(int, region);
        QFETCH(QStringList, names);
        QStringList stored;
        for (int row : Regions[static_cast<std::size_t>(region)].Members)
            stored << ToQString(Facts.Name(row));
        QCOMPARE(stored, names);
    }

    void everyRowBelongsToOneRegion() {
        std::map<int, QStringList> regionsOfRow;
        for (const RegionData& region : Regions) {
            for (int row : region.Members) {
                QVERIFY2(!regionsOfRow[row].contains(ToQString(region.Caption)),
                         qPrintable(QString("row %1 twice in one region").arg(row)));
                regionsOfRow[row] << ToQString(region.Caption);
            }
        }
        QCOMPARE(static_cast<int>(regionsOfRow.size()), Facts.RowCount());
        QCOMPARE(regionsOfRow.begin()->first, 0);
        QCOMPARE(regionsOfRow.rbegin()->first, Facts.RowCount() - 1);
        for (const auto& [row, regions] : regionsOfRow) {
            const std::string name(Facts.Name(row));
            if (name == "Iceland")
                QCOMPARE(regions, (QStringList{"Europe", "Arctic Region"}));
            else if (name == "Russia")
                QCOMPARE(regions, (QStringList{"Asia", "Europe"}));
            else
                QVERIFY2(regions.size() == 1, name.c_str());
        }
    }

    // A region checked again brings back everything it took away: the entries under which
    // the full lists show its members, aliases included, never a stored form that no full
    // list shows.
    void regionsBringBackWhatTheyTookAway_data() {
        QTest::addColumn<int>("region"); // index in Regions
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("never");
        QTest::newRow("North America's alias")
            << 1 << SearchMode::Country << QStringList{"USA", "United States"} << QStringList{};
        QTest::newRow("Ashmore as listed")
            << 4 << SearchMode::Country << QStringList{"Ashmore and Cartier Islands"}
            << QStringList{"Ashmoreand Cartier Islands"};
        QTest::newRow("Amman as listed")
            << 4 << SearchMode::Capital << QStringList{"Amman"} << QStringList{"'Amman"};
        QTest::newRow("Europe's aliases")
            << 5 << SearchMode::Country
            << QStringList{"GB", "Great Britain", "UK", "Vatican City(Holy See)"} << QStringList{};
    }
    void regionsBringBackWhatTheyTookAway() {
        QFETCH(int, region);
        QFETCH(SearchMode, mode);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, never);
        const QStringList regionTexts = TextsOf(region, mode);
        for (const QString& text : texts)
            QVERIFY2(regionTexts.count(text) == 1, qPrintable(text));
        for (const QString& text : never)
            QVERIFY2(!regionTexts.contains(text), qPrintable(text));
    }

    // Texts stay exactly as stored, trailing blanks included, with the rules' exceptions.
    void storedTexts_data() {
        QTest::addColumn<int>("region"); // index in Regions
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("Asia names") << 4 << SearchMode::Country << QStringList{"Russia"}
                                    << QStringList{"Ashmoreand Cartier Islands"};
        QTest::newRow("Asia capitals")
            << 4 << SearchMode::Capital
            << QStringList{"Amman",   "Pyongyang ", "Kuala Lumpur ", "Islamabad ", "Abu Dhabi",
                           "Rangoon", "Jerusalem",  "Astana",        "Colombo",    "Moscow"}
            << QStringList{"'Amman", "Pyongyang", "Kuala Lumpur", "Islamabad"};
        QTest::newRow("Asia codes") << 4 << SearchMode::InternetCode
                                    << QStringList{".sy ", ".ru", ".su"} << QStringList{".sy"};
        QTest::newRow("Europe names")
            << 5 << SearchMode::Country
            << QStringList{"Iceland", "Russia", "Holy See (Vatican City)", "United Kingdom"}
            << QStringList{};
        QTest::newRow("Europe codes")
            << 5 << SearchMode::InternetCode << QStringList{".ru", ".su", ".is", ".ad", ".va"}
            << QStringList{};
        QTest::newRow("Europe capitals")
            << 5 << SearchMode::Capital << QStringList{"Amsterdam", "Moscow", "Reykjavik"}
            << QStringList{};
        QTest::newRow("Africa capitals")
            << 3 << SearchMode::Capital << QStringList{"Tripoli ", "Porto-Novo",    "Pretoria",
                                                       "Mbabane",  "Dar es Salaam", "Nairobi"}
            << QStringList{"Tripoli", "none "};
        QTest::newRow("Africa codes")
            << 3 << SearchMode::InternetCode << QStringList{".ke"} << QStringList{".eh"};
        QTest::newRow("Central America capitals")
            << 0 << SearchMode::Capital
            << QStringList{"Kingston", "Plymouth", "Grand Turk (Cockburn Town)", "Nassau"}
            << QStringList{};
        QTest::newRow("Central America codes")
            << 0 << SearchMode::InternetCode << QStringList{".jm "} << QStringList{".jm"};
        QTest::newRow("North America capitals")
            << 1 << SearchMode::Capital << QStringList{"Mexico (Distrito Federal)"}
            << QStringList{};
        QTest::newRow("South America capitals")
            << 2 << SearchMode::Capital << QStringList{"La Paz"} << QStringList{};
        QTest::newRow("Oceania capitals")
            << 6 << SearchMode::Capital << QStringList{"Kingston", "Koror", "Funafuti"}
            << QStringList{"Pago Pago", "NA"};
        QTest::newRow("Oceania codes")
            << 6 << SearchMode::InternetCode << QStringList{".nc ", ".as", ".nr", ".tk"}
            << QStringList{"NA"};
        QTest::newRow("Arctic") << 8 << SearchMode::Country
                                << QStringList{"Iceland", "Arctic Ocean"} << QStringList{};
        QTest::newRow("Arctic capitals")
            << 8 << SearchMode::Capital << QStringList{"Reykjavik", "Nuuk (Godthab)"}
            << QStringList{"NA"};
        QTest::newRow("Arctic codes")
            << 8 << SearchMode::InternetCode << QStringList{".is"} << QStringList{"NA"};
        QTest::newRow("Map names")
            << 9 << SearchMode::Country << QStringList{"World", "Atlantic Ocean"} << QStringList{};
    }
    void storedTexts() {
        QFETCH(int, region);
        QFETCH(SearchMode, mode);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, absent);
        const QStringList texts = TextsOf(region, mode);
        for (const QString& text : listed)
            QVERIFY2(texts.count(text) == 1, qPrintable('"' + text + '"'));
        for (const QString& text : absent)
            QVERIFY2(!texts.contains(text), qPrintable('"' + text + '"'));
    }

    // The small regions' texts, whole and in member order.
    void wholeTexts_data() {
        QTest::addColumn<int>("region"); // index in Regions
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Antarctic capitals") << 7 << SearchMode::Capital << QStringList{};
        QTest::newRow("Antarctic codes")
            << 7 << SearchMode::InternetCode << QStringList{".tf", ".hm"};
        QTest::newRow("Map capitals")
            << 9 << SearchMode::Capital << QStringList{"Praia", "Port Louis"};
        QTest::newRow("Map codes") << 9 << SearchMode::InternetCode << QStringList{".cv", ".mu"};
        QTest::newRow("North America")
            << 1 << SearchMode::Country
            << QStringList{"Bermuda",       "Canada", "Mexico", "Saint Pierre and Miquelon",
                           "United States", "USA"};
    }
    void wholeTexts() {
        QFETCH(int, region);
        QFETCH(SearchMode, mode);
        QFETCH(QStringList, texts);
        QCOMPARE(TextsOf(region, mode), texts);
    }

    // An unchecked region takes its entries away; together the regions reach
    // every entry of the full lists.
    void regionsCoverTheFullLists_data() {
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << SearchMode::Country;
        QTest::newRow("capital") << SearchMode::Capital;
        QTest::newRow("internet") << SearchMode::InternetCode;
    }
    void regionsCoverTheFullLists() {
        QFETCH(SearchMode, mode);
        QStringList covered;
        for (const RegionData& region : Regions)
            covered << RegionTexts(region, mode);
        for (std::string_view text : Facts.ListTexts(mode)) {
            QVERIFY2(covered.contains(ToQString(text)), std::string(text).c_str());
            QVERIFY(text != "NA");
        }
        QVERIFY(!covered.contains("NA"));
    }
};

QTEST_APPLESS_MAIN(TestRegions)
#include "tst_regions.moc"
