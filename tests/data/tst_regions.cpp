#include "CountryTable.h"
#include "Regions.h"

#include <QTest>

#include <map>
#include <span>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ToStringList(std::span<const std::string_view> texts) {
    QStringList list;
    for (std::string_view text : texts)
        list << ToQString(text);
    return list;
}

QStringList TextsOf(int box, SearchMode mode) {
    const Region* region = FindRegion(box);
    return region ? ToStringList(RegionTexts(*region, mode)) : QStringList{"(no region)"};
}

} // namespace

class TestRegions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillCountryTable(); }

    void textCounts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("capital");
        QTest::addColumn<int>("internet");
        QTest::newRow("1061") << 1061 << "Central America and the Caribbean" << 32 << 32 << 31
                              << 31;
        QTest::newRow("1062") << 1062 << "North America" << 5 << 5 << 5 << 5;
        QTest::newRow("1063") << 1063 << "South America" << 14 << 14 << 14 << 14;
        QTest::newRow("1064") << 1064 << "Africa" << 60 << 60 << 54 << 54;
        QTest::newRow("1065") << 1065 << "Asia" << 58 << 58 << 51 << 54;
        QTest::newRow("1066") << 1066 << "Europe" << 48 << 48 << 48 << 49;
        QTest::newRow("1067") << 1067 << "Oceania" << 34 << 34 << 22 << 25;
        QTest::newRow("1072") << 1072 << "Antarctic Region  " << 6 << 6 << 0 << 2;
        QTest::newRow("1073") << 1073 << "Arctic Region" << 5 << 5 << 3 << 3;
        QTest::newRow("1075") << 1075 << "Map" << 8 << 8 << 2 << 2;
    }
    void textCounts() {
        QFETCH(int, box);
        QFETCH(QString, caption);
        QFETCH(int, members);
        QFETCH(int, country);
        QFETCH(int, capital);
        QFETCH(int, internet);
        const Region* region = FindRegion(box);
        QVERIFY(region);
        QCOMPARE(ToQString(region->Caption), caption);
        QCOMPARE(static_cast<int>(region->Members.size()), members);
        QCOMPARE(TextsOf(box, SearchMode::Country).size(), country);
        QCOMPARE(TextsOf(box, SearchMode::Capital).size(), capital);
        QCOMPARE(TextsOf(box, SearchMode::InternetCode).size(), internet);
    }

    void regionsInBoxOrder() {
        QList<int> boxes;
        for (const Region& region : Regions)
            boxes << region.CheckBox;
        QCOMPARE(boxes, (QList<int>{1061, 1062, 1063, 1064, 1065, 1066, 1067, 1072, 1073, 1075}));
        QCOMPARE(FindRegion(1060), nullptr); // the hidden boxes stand for no region
        QCOMPARE(FindRegion(1068), nullptr);
    }

    // The member rows, by the Name that the table stores, in the region's order.
    void membersByName_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("1061") << 1061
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
        QTest::newRow("1062") << 1062
                              << QStringList{"Bermuda", "Canada", "Mexico",
                                             "Saint Pierre and Miquelon", "United States"};
        QTest::newRow("1063") << 1063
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
        QTest::newRow("1064") << 1064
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
        QTest::newRow("1065") << 1065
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
        QTest::newRow("1066") << 1066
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
        QTest::newRow("1067") << 1067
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
        QTest::newRow("1072") << 1072
                              << QStringList{"Antarctica",
                                             "Bouvet Island",
                                             "French Southern and Antarctic Lands",
                                             "Heard Island and McDonald Islands",
                                             "South Georgia and the South Sandwich Islands",
                                             "Southern Ocean"};
        QTest::newRow("1073") << 1073
                              << QStringList{"Arctic Ocean", "Greenland", "Iceland", "Jan Mayen",
                                             "Svalbard"};
        QTest::newRow("1075") << 1075
                              << QStringList{"Atlantic Ocean", "British Indian Ocean Territory",
                                             "Cape Verde",     "Clipperton Island",
                                             "Indian Ocean",   "Mauritius",
                                             "Pacific Ocean",  "World"};
    }
    void membersByName() {
        QFETCH(int, box);
        QFETCH(QStringList, names);
        const Region* region = FindRegion(box);
        QVERIFY(region);
        QStringList stored;
        for (int row : region->Members)
            stored << QString::fromStdString(CountryTable.at(static_cast<std::size_t>(row)).Name);
        QCOMPARE(stored, names);
    }

    void everyRowBelongsToOneRegion() {
        std::map<int, QStringList> regionsOfRow;
        for (const Region& region : Regions) {
            for (int row : region.Members) {
                QVERIFY2(!regionsOfRow[row].contains(ToQString(region.Caption)),
                         qPrintable(QString("row %1 twice in one region").arg(row)));
                regionsOfRow[row] << ToQString(region.Caption);
            }
        }
        QCOMPARE(static_cast<int>(regionsOfRow.size()), kCountryRowCount);
        QCOMPARE(regionsOfRow.begin()->first, 0);
        QCOMPARE(regionsOfRow.rbegin()->first, kCountryRowCount - 1);
        for (const auto& [row, regions] : regionsOfRow) {
            const std::string& name = CountryTable[static_cast<std::size_t>(row)].Name;
            if (name == "Iceland")
                QCOMPARE(regions, (QStringList{"Europe", "Arctic Region"}));
            else if (name == "Russia")
                QCOMPARE(regions, (QStringList{"Asia", "Europe"}));
            else
                QVERIFY2(regions.size() == 1, name.c_str());
        }
    }

    void extraRemovals() {
        const std::map<std::pair<int, SearchMode>, QStringList> expected = {
            {{1062, SearchMode::Country}, {"USA"}},
            {{1065, SearchMode::Country}, {"Ashmore and Cartier Islands"}},
            {{1065, SearchMode::Capital}, {"Amman"}},
            {{1066, SearchMode::Country}, {"GB", "Great Britain", "UK", "Vatican City(Holy See)"}},
        };
        for (const Region& region : Regions) {
            for (SearchMode mode :
                 {SearchMode::Country, SearchMode::Capital, SearchMode::InternetCode}) {
                const auto it = expected.find({region.CheckBox, mode});
                QStringList extras = ToStringList(region.ExtraRemovalsIn(mode));
                extras.sort();
                QCOMPARE(extras, it == expected.end() ? QStringList() : it->second);
            }
        }
    }

    // Texts stay exactly as stored, trailing blanks included, with the rules' exceptions.
    void storedTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("Asia names Ashmore as stored")
            << 1065 << SearchMode::Country << QStringList{"Ashmoreand Cartier Islands", "Russia"}
            << QStringList{"Ashmore and Cartier Islands"};
        QTest::newRow("Asia capitals")
            << 1065 << SearchMode::Capital
            << QStringList{"'Amman",  "Pyongyang ", "Kuala Lumpur ", "Islamabad ", "Abu Dhabi",
                           "Rangoon", "Jerusalem",  "Astana",        "Colombo",    "Moscow"}
            << QStringList{"Amman", "Pyongyang", "Kuala Lumpur", "Islamabad"};
        QTest::newRow("Asia codes") << 1065 << SearchMode::InternetCode
                                    << QStringList{".sy ", ".ru", ".su"} << QStringList{".sy"};
        QTest::newRow("Europe names")
            << 1066 << SearchMode::Country
            << QStringList{"Iceland", "Russia", "Holy See (Vatican City)", "United Kingdom"}
            << QStringList{"UK", "GB", "Great Britain", "Vatican City(Holy See)"};
        QTest::newRow("Europe codes")
            << 1066 << SearchMode::InternetCode << QStringList{".ru", ".su", ".is", ".ad", ".va"}
            << QStringList{};
        QTest::newRow("Europe capitals")
            << 1066 << SearchMode::Capital << QStringList{"Amsterdam", "Moscow", "Reykjavik"}
            << QStringList{};
        QTest::newRow("Africa capitals")
            << 1064 << SearchMode::Capital << QStringList{"Tripoli ", "Porto-Novo",    "Pretoria",
                                                          "Mbabane",  "Dar es Salaam", "Nairobi"}
            << QStringList{"Tripoli", "none "};
        QTest::newRow("Africa codes")
            << 1064 << SearchMode::InternetCode << QStringList{".ke"} << QStringList{".eh"};
        QTest::newRow("Central America capitals")
            << 1061 << SearchMode::Capital
            << QStringList{"Kingston", "Plymouth", "Grand Turk (Cockburn Town)", "Nassau"}
            << QStringList{};
        QTest::newRow("Central America codes")
            << 1061 << SearchMode::InternetCode << QStringList{".jm "} << QStringList{".jm"};
        QTest::newRow("North America capitals")
            << 1062 << SearchMode::Capital << QStringList{"Mexico (Distrito Federal)"}
            << QStringList{};
        QTest::newRow("South America capitals")
            << 1063 << SearchMode::Capital << QStringList{"La Paz"} << QStringList{};
        QTest::newRow("Oceania capitals")
            << 1067 << SearchMode::Capital << QStringList{"Kingston", "Koror", "Funafuti"}
            << QStringList{"Pago Pago", "NA"};
        QTest::newRow("Oceania codes")
            << 1067 << SearchMode::InternetCode << QStringList{".nc ", ".as", ".nr", ".tk"}
            << QStringList{"NA"};
        QTest::newRow("Arctic") << 1073 << SearchMode::Country
                                << QStringList{"Iceland", "Arctic Ocean"} << QStringList{};
        QTest::newRow("Arctic capitals")
            << 1073 << SearchMode::Capital << QStringList{"Reykjavik", "Nuuk (Godthab)"}
            << QStringList{"NA"};
        QTest::newRow("Arctic codes")
            << 1073 << SearchMode::InternetCode << QStringList{".is"} << QStringList{"NA"};
        QTest::newRow("Map names") << 1075 << SearchMode::Country
                                   << QStringList{"World", "Atlantic Ocean"} << QStringList{};
    }
    void storedTexts() {
        QFETCH(int, box);
        QFETCH(SearchMode, mode);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, absent);
        const QStringList texts = TextsOf(box, mode);
        for (const QString& text : listed)
            QVERIFY2(texts.count(text) == 1, qPrintable('"' + text + '"'));
        for (const QString& text : absent)
            QVERIFY2(!texts.contains(text), qPrintable('"' + text + '"'));
    }

    // The small regions' texts, whole and in member order.
    void wholeTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Antarctic capitals") << 1072 << SearchMode::Capital << QStringList{};
        QTest::newRow("Antarctic codes")
            << 1072 << SearchMode::InternetCode << QStringList{".tf", ".hm"};
        QTest::newRow("Map capitals")
            << 1075 << SearchMode::Capital << QStringList{"Praia", "Port Louis"};
        QTest::newRow("Map codes") << 1075 << SearchMode::InternetCode << QStringList{".cv", ".mu"};
        QTest::newRow("North America") << 1062 << SearchMode::Country
                                       << QStringList{"Bermuda", "Canada", "Mexico",
                                                      "Saint Pierre and Miquelon", "United States"};
    }
    void wholeTexts() {
        QFETCH(int, box);
        QFETCH(SearchMode, mode);
        QFETCH(QStringList, texts);
        QCOMPARE(TextsOf(box, mode), texts);
    }

    // An unchecked region takes its texts and its extras away; together they must reach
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
        for (const Region& region : Regions) {
            covered << ToStringList(RegionTexts(region, mode));
            covered << ToStringList(region.ExtraRemovalsIn(mode));
        }
        for (const std::string& text : FullListTexts(mode)) {
            QVERIFY2(covered.contains(QString::fromStdString(text)), text.c_str());
            QVERIFY(text != "NA");
        }
        QVERIFY(!covered.contains("NA"));
    }
};

QTEST_APPLESS_MAIN(TestRegions)
#include "tst_regions.moc"
