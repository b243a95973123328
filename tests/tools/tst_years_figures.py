#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the reading of the Factbook's texts of 1990-2025 (tools/years) on real texts
of each decade, and the names and capitals through the editions on small fixtures."""
import pathlib
import sys
import unittest
from decimal import Decimal

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from years import names  # noqa: E402
from years.figures import (FACTS_BY_KEY, NA, NO_FIGURE, NOT_READ, OTHER_MEASURE,  # noqa: E402
                           Figure, Gap, read, read_edition)


class Figures(unittest.TestCase):
    # (fact, edition, text, value or gap reason, year of the estimate)
    CASES = [
        # 1990-1999
        ("population", 1990, "56,358,331 (July 1990), growth rate 0.4% (1990)", "56358331", 1990),
        ("population", 1991, "US Bureau of the Census--16,450,304 (July 1991), growth rate 5.2% "
         "(1991) and excludes 3,750,796 refugees in Pakistan", "16450304", 1991),
        ("population", 1995, "total population: 11,101,833 (July 1995 est.)", "11101833", 1995),
        ("population", 1998, "uninhabited", NO_FIGURE, None),
        ("population", 1996, "no indigenous inhabitants; note - there are 1,200 US military and "
         "civilian contractor personnel (July 1996 est.)", NO_FIGURE, None),
        ("population", 1990, "453 US military personnel (1989)", NOT_READ, None),
        ("area", 1990, "647,500 km2; land area: 647,500 km2", "647500", None),
        ("area", 1996, "total area: 510.072 million sq km land area: 148.94 million sq km",
         "510072000", None),
        ("area", 1993, "total area: less than 3 km2 land area: less than 3 km2", NOT_READ, None),
        ("area", 1992, "2,586 km", NOT_READ, None),
        ("life_expectancy", 1996, "total population: 72.53 years male: 67.98 years female: "
         "77.16 years (1996 est.)", "72.53", 1996),
        ("life_expectancy", 1992, "75 years male, 81 years female (1992)", OTHER_MEASURE, None),
        ("life_expectancy", 1998, "total population: NA male: NA female: NA", NA, None),
        ("fertility", 1997, "6.17 children born/woman (1997 est.)", "6.17", 1997),
        ("population_growth", 1994, "-0.75% (1994 est.)", "-0.75", 1994),
        ("literacy", 1991, "81% (male 90%, female 71%) age 15 and over can read and write "
         "(1990 est.)", "81", 1990),
        ("literacy", 1999, "definition: age 15 and over can read and write total population: "
         "13.6% male: 20.9% female: 6.6% (1995 est.)", "13.6", 1995),
        ("literacy", 1990, "55-65% (1989 est.)", NOT_READ, None),
        ("gdp", 1995, "GDP - purchasing power parity - $12.3 billion (1994 est.)", "12300000000",
         1994),
        ("gdp", 1993, "GDP - exchange rate conversion - $34.9 billion (1992)", OTHER_MEASURE, None),
        ("gdp", 1994, "GWP (gross world product) - purchasing power equivalent - $29 trillion "
         "(1993 est.)", "29000000000000", 1993),
        ("gdp", 1997, "purchasing power parity - $2.8 billion (1996 est.)", "2800000000", 1996),
        ("gdp_per_capita", 1999, "purchasing power parity?$18,600 (1998 est.)", "18600", 1998),
        ("gdp_per_capita", 1997, "purchasing power parity - $11,800 (Greek area: purchasing power "
         "parity - $13,700; Turkish area: purchasing power parity - $3,950) (1996 est.)",
         "11800", 1996),
        ("gdp_per_capita", 1993, "$NA", NA, None),
        ("telephones_fixed", 1996, "2.7 million (1983 est.)", "2700000", 1983),
        # 2000-2009
        ("population", 2004, "60,424,213 (July 2004 est.)", "60424213", 2004),
        ("area", 2003, "total: 236,800 sq km water: 6,000 sq km land: 230,800 sq km", "236800",
         None),
        ("internet_users", 2005, "2.65 million (2002)", "2650000", 2002),
        ("internet_users", 2001, "NA", NA, None),
        ("median_age", 2003, "total: 38.6 years male: 37.7 years female: 39.5 years (2002)",
         "38.6", 2002),
        ("urbanization", 2009, "urban population: 89% of total population (2008) rate of "
         "urbanization: -0.2% annual rate of change (2005-10 est.)", "89", 2008),
        ("gdp", 2004, "purchasing power parity - $1.737 trillion (2004 est.)", "1737000000000",
         2004),
        ("gdp", 2006, "$41.15 billion for Serbia (including Kosovo) (2005 est.)", NOT_READ, None),
        ("gdp_per_capita", 2007, "$4,400 for Serbia (including Kosovo) (2005 est.)", NOT_READ,
         None),
        ("gdp", 2008, "$48.3 million note: supplemented by annual payments from France of about "
         "$60 million (2003 est.)", "48300000", None),
        ("telephones_fixed", 2000, "34.86 million (yearend 1998)", "34860000", 1998),
        ("telephones_mobile", 2007, "area under government control: 777,500 (2006); area "
         "administered by Turkish Cypriots: 143,178 (2002)", NOT_READ, None),
        # 2010-2019
        ("population", 2019, "67,364,357 | note:the above figure is for metropolitan France and "
         "five overseas regions; the metropolitan France population is 62,814,233 | 21",
         "67364357", None),
        ("population", 2010, "126,804,433 (July 2010 est.) country comparison to the world: 10",
         "126804433", 2010),
        ("area", 2013, "total - 6,959.41 sq km; emergent land - 22.41 sq km", "6959.41", None),
        ("area", 2018, "total: 17,364 sq km | land: 17,204 sq km | water: 160 sq km | 159", "17364",
         None),
        ("life_expectancy", 2014, "total population: 63.78 years country comparison to the world: "
         "179 male: 61.35 years female: 66.32 years (2014 est.)", "63.78", 2014),
        ("life_expectancy", 2017, "total population: 77.9 | male: 75.6 | female: 79.6 (2017 est.)",
         "77.9", 2017),
        ("fertility", 2019, "2.66 children born/woman | 65", "2.66", None),
        ("population_growth", 2015, ".25% (2015 est.)", "0.25", 2015),
        ("population_growth", 2018, "7.37% NA | 1", NOT_READ, None),
        ("gdp", 2010, "$767 million (2010 est.) country comparison to the world: 208 $770.9 million "
         "(2009 est.)", "767000000", 2010),
        ("gdp", 2017, "$NA", NA, None),
        ("gdp_per_capita", 2016, "$36,500 (2015 est.) | $35,700 (2014 est.) | note: data are in "
         "2015 US dollars | country comparison to the world: 49", "36500", 2015),
        ("telephones_fixed", 2015, "total subscriptions: 41,000 | subscriptions per 100 "
         "inhabitants: less than 1 (2014 est.) | country comparison to the world: 167", "41000",
         2014),
        ("telephones_mobile", 2015, "total: 1.1 million | subscriptions per 100 inhabitants: 65 "
         "(2014 est.) | country comparison to the world: 156", "1100000", 2014),
        ("internet_users", 2018, "total: 1,185,148 | percent of population: 9.8% | 130", "1185148",
         None),
        ("median_age", 2017, "24total: 25.1 years | male: 24.4 years | female: 25.8 years", NOT_READ,
         None),
        # 2020-2025
        ("population", 2025, "total: 68,512,806 (2025 est.) male: 33,627,639 female: 34,885,167",
         "68512806", 2025),
        ("population", 2021, "2,926 (January 2021 est.)", "2926", 2021),
        ("area", 2023, "total: 923,768 sq km land: 910,768 sq km water: 13,000 sq km", "923768",
         None),
        ("life_expectancy", 2025, "total population: 64.2 years (2024 est.) male: 62.3 years "
         "female: 66.1 years", "64.2", 2024),
        ("life_expectancy", 2024, "total population: (2017 est.) 77.9 male: 75.6 female: 79.6",
         "77.9", 2017),
        ("fertility", 2022, "(2021 est.) 1.62 children born/woman", "1.62", 2021),
        ("gdp", 2021, "$557.11 billion note: data are in 2017 dollars (2020 est.) $594.47 billion "
         "note: data are in 2017 dollars (2019 est.)", "557110000000", 2020),
        ("gdp_per_capita", 2025, "$3,300 (2024 est.) $3,100 (2023 est.) note: data in 2021 "
         "dollars", "3300", 2024),
        ("internet_users", 2025, "percent of population: 25.1% (2021 est.)", OTHER_MEASURE, None),
        ("internet_users", 2023, "total: 2.465 million (2021 est.) percent of population: 14.5% "
         "(2021 est.)", "2465000", 2021),
        ("telephones_mobile", 2021, "total subscriptions: 25.177 million (2020) subscriptions per "
         "100 inhabitants: 134.1 (2020 est.)", "25177000", 2020),
        ("telephones_fixed", 2021, "total subscriptions: 2,063,044 subscriptions per 100 "
         "inhabitants: 11.69 (2019 est.)", "2063044", 2019),
        ("literacy", 2022, "total population: NA male: NA female: NA", NA, None),
        ("urbanization", 2025, "urban population: 100% of total population (2023) rate of "
         "urbanization: 0% annual rate of change (2020-25 est.)", "100", 2023),
        ("population", 2021, "67.081 million United Kingdom (June 2020 est.)", NOT_READ, None),
    ]

    def test_real_texts_of_each_decade(self):
        for key, edition, text, expected, estimate in self.CASES:
            with self.subTest(fact=key, edition=edition, text=text[:50]):
                result = read(FACTS_BY_KEY[key], text)
                if expected in (NA, OTHER_MEASURE, NO_FIGURE, NOT_READ):
                    self.assertEqual(result, Gap(expected))
                else:
                    self.assertEqual(result, Figure(Decimal(expected), estimate))

    def test_figures_of_1990_1992_inside_other_texts(self):
        # The growth rate rode in Population, the GDP per capita in GDP; the date that
        # GDP takes is the text's only one.
        cases = [
            ({"Population": "56,358,331 (July 1990), growth rate 0.4% (1990)"},
             {"population": ("Population", Figure(Decimal("56358331"), 1990)),
              "population_growth": ("Population", Figure(Decimal("0.4"), 1990))}),
            ({"GDP (purchasing power parity)":
              "$662 million, per capita $14,000; real growth rate 3% (1989 est.)"},
             {"gdp": ("GDP (purchasing power parity)", Figure(Decimal("662000000"), 1989)),
              "gdp_per_capita": ("GDP (purchasing power parity)", Figure(Decimal("14000"), 1989))}),
            ({"GDP (purchasing power parity)":
              "$3.5 billion, per capita $7,550 (1987); real growth rate 0% (1988)"},
             {"gdp": ("GDP (purchasing power parity)", Figure(Decimal("3500000000"), None)),
              "gdp_per_capita": ("GDP (purchasing power parity)", Figure(Decimal("7550"), 1987))}),
            ({"GDP (purchasing power parity)": "$340 million, $1,030 per capita; real growth rate "
              "- 1.0% (1989 est.)"},
             {"gdp": ("GDP (purchasing power parity)", Figure(Decimal("340000000"), 1989)),
              "gdp_per_capita": ("GDP (purchasing power parity)", Figure(Decimal("1030"), 1989))}),
            ({"GDP (purchasing power parity)": "exchange rate conversion - $200 million, per "
              "capita $600; real growth rate 6.0% (1990 est.)"},
             {"gdp": ("GDP (purchasing power parity)", Gap(OTHER_MEASURE)),
              "gdp_per_capita": ("GDP (purchasing power parity)", Gap(OTHER_MEASURE))}),
            ({"Population": "3,000 (July 1992)", "Population growth rate": "2.1% (1993 est.)"},
             {"population": ("Population", Figure(Decimal("3000"), 1992)),
              "population_growth": ("Population growth rate", Figure(Decimal("2.1"), 1993))}),
        ]
        for texts, expected in cases:
            with self.subTest(texts=texts):
                self.assertEqual(read_edition(texts), expected)


class Names(unittest.TestCase):
    SKELETON = "conventional long form: | conventional short form: | local long form: |"

    @staticmethod
    def country(short, long="none"):
        return f"conventional long form: {long} conventional short form: {short} former: X"

    def periods(self, editions, entries, texts):
        return names.periods(names.names_by_edition(editions, entries, texts))

    def test_the_names_that_editions_gave(self):
        zaire = {**{y: "Zaire" for y in range(1990, 1997)},
                 **{y: "Congo, Democratic Republic of the" for y in range(1997, 2026)}}
        self.assertEqual(self.periods(list(range(1990, 2026)), zaire, {}),
                         [[1990, 1996, "Zaire"], [1997, 2025, "Congo, Democratic Republic of the"]])

    def test_present_day_names_of_2010_2020_give_way_to_the_editions_own(self):
        # The archive says Eswatini from 2010; the editions said Swaziland until 2017, and
        # 2018-2020 lost their texts between two different names.
        editions = list(range(2008, 2023))
        entries = {y: "Swaziland" if y < 2010 else "Eswatini" for y in editions}
        texts = {y: self.country("Swaziland") for y in range(2008, 2018)}
        texts.update({y: self.SKELETON for y in (2018, 2019, 2020)})
        texts.update({y: self.country("Eswatini") for y in (2021, 2022)})
        self.assertEqual(self.periods(editions, entries, texts),
                         [[2008, 2017, "Swaziland"], [2018, 2020, None], [2021, 2022, "Eswatini"]])

    def test_lost_editions_between_the_same_name_keep_it(self):
        editions = list(range(2016, 2023))
        entries = {y: "Turkiye" if y <= 2020 else "Turkey" for y in editions}
        texts = {y: self.country("Turkey") for y in (2016, 2017, 2021, 2022)}
        texts.update({y: self.SKELETON for y in (2018, 2019, 2020)})
        self.assertEqual(self.periods(editions, entries, texts), [[2016, 2022, "Turkey"]])

    def test_no_short_form_compares_the_long_one(self):
        long = "Saint Helena, Ascension, and Tristan da Cunha"
        editions = [2009, 2010, 2021]
        entries = {2009: "Saint Helena", 2010: long, 2021: long}
        texts = {2009: self.country("Saint Helena"), 2010: self.country("none", long),
                 2021: self.country("none", long)}
        self.assertEqual(self.periods(editions, entries, texts),
                         [[2009, 2009, "Saint Helena"], [2010, 2010, long], [2021, 2021, long]])

    def test_names_the_archive_cut_or_cased_otherwise(self):
        entries = {1996: "Macedonia, The Former Yugoslav Republic of", 1997: "Macedonia,",
                   1998: "Macedonia, The Former Yugoslav Republic of",
                   1995: "Macedonia, The Former Yugoslav Republic Of"}
        self.assertEqual(self.periods([1995, 1996, 1997, 1998], entries, {}),
                         [[1995, 1998, "Macedonia, The Former Yugoslav Republic of"]])

    def test_capitals_through_the_editions(self):
        cases = [
            ("Kiev (Kyyiv)", "Kiev (Kyyiv)"),
            ("name: Kyiv (Kiev) note: pronounced KAY-yiv geographic coordinates: 50 26 N",
             "Kyiv (Kiev)"),
            ("Berlin; note--the shift from Bonn to Berlin", "Berlin"),
            ("name: Algiers | geographic coordinates: 36 45 N, 3 03 E", "Algiers"),
            ("name: Jerusalem: note - while Israel proclaimed", "Jerusalem"),
            ("name: | geographic coordinates: | time difference:", ""),
            ("none; administered from Washington, DC", None),
            ("time difference: there are 21 World entities", None),
            ("there are 21 World entities (20 countries and 1 dependency)", None),
            ("UTC+12 (17 hours ahead of Washington, DC, during Standard Time)", None),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(names.capital_name(text), expected)

    def test_capitals_mended_and_carried_over(self):
        texts = {2017: "name: Bogota | geographic coordinates: 4 36 N",
                 2018: "name: | geographic coordinates: |",
                 2021: "name: Bogota geographic coordinates: 4 36 N",
                 2024: "name: Bogot geographic coordinates: 4 36 N",
                 2025: "name: R publique geographic coordinates:"}
        capitals = names.capitals_by_edition([2017, 2018, 2021, 2024, 2025], texts)
        self.assertEqual(capitals, {2017: "Bogota", 2018: "Bogota", 2021: "Bogota",
                                    2024: "Bogota", 2025: "R publique"})
        lost = names.capitals_by_edition([2017, 2018, 2021], {
            2017: "name: Bujumbura", 2018: "name: |", 2021: "name: Gitega"})
        self.assertEqual(lost, {2017: "Bujumbura", 2018: None, 2021: "Gitega"})

    def test_periods_end_where_an_edition_is_missing(self):
        self.assertEqual(names.periods({1990: "A", 1991: "A", 2013: "A", 2014: "B"}),
                         [[1990, 1991, "A"], [2013, 2013, "A"], [2014, 2014, "B"]])


if __name__ == "__main__":
    unittest.main()
