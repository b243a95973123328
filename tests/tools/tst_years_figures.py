#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the reading of the Factbook's texts of 1990-2025 (tools/years) on real texts
of each decade, the repairs of texts that the first reading dropped, dated wrongly or
left as gaps, and the names and capitals through the editions on small fixtures."""
import pathlib
import sys
import unittest
from decimal import Decimal

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import gen_years  # noqa: E402
from years import coverage, figures, names  # noqa: E402
from years.figures import (FACTS_BY_KEY, MEASURE_NOT_STATED, NA, NO_FIGURE, NOT_READ,  # noqa: E402
                           OTHER_MEASURE, Figure, Gap, read, read_edition)

GAPS = (NA, OTHER_MEASURE, MEASURE_NOT_STATED, NO_FIGURE, NOT_READ)


def expected_result(expected, estimate):
    return Gap(expected) if expected in GAPS else Figure(Decimal(expected), estimate)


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
    ]

    def test_real_texts_of_each_decade(self):
        for key, edition, text, expected, estimate in self.CASES:
            with self.subTest(fact=key, edition=edition, text=text[:50]):
                self.assertEqual(read(FACTS_BY_KEY[key], text), expected_result(expected, estimate))

    def test_figures_of_1990_1992_inside_other_texts(self):
        # The growth rate rode in Population, the GDP per capita in GDP; the date that
        # GDP takes is the text's only one.
        gdp = "GDP (purchasing power parity)"
        cases = [
            ({"Population": "56,358,331 (July 1990), growth rate 0.4% (1990)"}, 1990,
             {"population": ("Population", Figure(Decimal("56358331"), 1990)),
              "population_growth": ("Population", Figure(Decimal("0.4"), 1990))}),
            ({gdp: "purchasing power equivalent - $662 million, per capita $14,000; real growth "
                   "rate 3% (1989 est.)"}, 1992,
             {"gdp": (gdp, Figure(Decimal("662000000"), 1989)),
              "gdp_per_capita": (gdp, Figure(Decimal("14000"), 1989))}),
            ({gdp: "purchasing power equivalent - $238 million, per capita $2,800 (1989); real "
                   "growth rate 5.2% (1990 est.)"}, 1992,
             {"gdp": (gdp, Figure(Decimal("238000000"), None)),
              "gdp_per_capita": (gdp, Figure(Decimal("2800"), 1989))}),
            ({gdp: "exchange rate conversion - $200 million, per capita $600; real growth rate "
                   "6.0% (1990 est.)"}, 1992,
             {"gdp": (gdp, Gap(OTHER_MEASURE)), "gdp_per_capita": (gdp, Gap(OTHER_MEASURE))}),
            ({"Population": "3,000 (July 1992)", "Population growth rate": "2.1% (1993 est.)"},
             1993,
             {"population": ("Population", Figure(Decimal("3000"), 1992)),
              "population_growth": ("Population growth rate", Figure(Decimal("2.1"), 1993))}),
        ]
        for texts, edition, expected in cases:
            with self.subTest(texts=texts):
                self.assertEqual(read_edition(texts, edition), expected)
        self.assertEqual(figures.per_capita_in_gdp("$340 million, $1,030 per capita; real growth "
                                                   "rate - 1.0% (1989 est.)"),
                         Figure(Decimal("1030"), 1989))


class Repairs(unittest.TestCase):
    """The texts that the first reading dropped, dated from a note or left as gaps, each
    case as the Factbook wrote it."""

    # (fact, edition, text, value or gap reason, year of the estimate)
    TEXTS = [
        # Estimates dated by the figure's own date, never by a note's.
        ("population", 2015, "27,752,316 | note: immigrants make up more than 30% of the total "
         "population, according to UN data (2013) (July 2015 est.) | country comparison to the "
         "world: 47", "27752316", 2015),
        ("population", 2003, "997,853 note: other estimates range as low as 800,000 (2002 est.) "
         "(July 2003 est.)", "997853", 2003),
        # 2019 lost the figure's date: the one left is the note's.
        ("population", 2019, "1,442,659 | note:immigrants make up approximately 48% of the total "
         "population, according to UN data (2017) | 154", "1442659", None),
        ("area", 2016, "total: 9,833,517 sq km | land: 9,147,593 sq km | water: 685,924 sq km | "
         "note: includes only the 50 states and District of Columbia, no overseas territories "
         "(2010) | country comparison to the world: 3", "9833517", None),
        # A note's only date, at its end, is the figure's.
        ("telephones_fixed", 2001, "0 note: information for US bases only (2001)", "0", 2001),
        # Plain figures in forms of their own.
        ("population", 2018, "65,105,246 United Kingdom | constituent countries:England "
         "55,268,100Scotland 5,404,700Wales 3,113,200Northern Ireland 1,862,10 | 22", "65105246",
         None),
        ("population", 2021, "67.081 million United Kingdom (June 2020 est.) constituent "
         "countries by percentage of total population: England 84.3%", "67081000", 2020),
        ("population", 2013, "1,281,332 July 2013 est. country comparison to the world: 157 note: "
         "includes 235,108 non-nationals", "1281332", 2013),
        ("telephones_mobile", 2015, "total 7 billion (2014 est.)", "7000000000", 2014),
        ("median_age", 2016, "24total: 24.7 years | male: 24 years | female: 25.3 years (2016 "
         "est.) | country comparison to the world: 157", "24.7", 2016),
        ("life_expectancy", 1994, "tatal population: 42.06 years male: 40.44 years female: 43.74 "
         "years (1994 est.)", "42.06", 1994),
        ("gdp", 1994, "GDP - purchasing power equivalent - 5.8 billion (1993 est.)", "5800000000",
         1993),
        ("gdp", 2003, "purchasing power parity - $79 million - supplemented by a nearly equal "
         "amount from external sources (2001 est.)", "79000000", 2001),
        ("telephones_fixed", 1998, "22,857 subscribers (1996 est.)", "22857", 1996),
        ("telephones_fixed", 2004, "1,100 est (2002)", "1100", 2002),
        ("telephones_fixed", 2000, "about 2,000 (1999 est.)", "2000", 1999),
        ("area", 1990, "about 14,000,000 km2; land area: about 14,000,000 km2", "14000000", None),
        ("area", 2011, "total: ca. 7.75 sq km land: ca. 7.75 sq km water: 0 sq km", "7.75", None),
        ("area", 2018, "total: 7.75 sq km ca. | land: 7.75 sq km ca. | water: 0 sq km | 244",
         "7.75", None),
        # Still gaps: bounds, and figures that hold more than the fact or the entity.
        ("area", 2018, "total: 3 sq km less than | land: 3 sq km less than | water: 0 sq km",
         NOT_READ, None),
        ("telephones_fixed", 1997, "26,000 of which about 3,500 are mobile telephones (1996)",
         NOT_READ, None),
        ("internet_users", 2021, "total: 1,542 includes usage for Jan Mayen (2021 est.)", NOT_READ,
         None),
        ("telephones_fixed", 2002, "more than 5 million (2001)", NOT_READ, None),
    ]

    def test_texts(self):
        for key, edition, text, expected, estimate in self.TEXTS:
            with self.subTest(fact=key, edition=edition, text=text[:50]):
                self.assertEqual(read(FACTS_BY_KEY[key], text), expected_result(expected, estimate))

    # (Population text of 1990-1992, growth rate or gap reason)
    GROWTH_RATES = [
        ("8,933,544 (July 1990), growth rate - 0.3% (1990)", "-0.3"),
        ("8,869,161 (July 1992), growth rate --0.5% (1992)", "-0.5"),
        ("684 (July 1991), growth rate NEGL% (1991)", "0"),
        ("37,776,725 (July 1990), growth rate NEGL (1990)", "0"),
        ("12,617 (July 1992), growth rate 0.4 (1992)", "0.4"),
        ("1,378,613 (July 1992), growth rate NA (1992)", NA),
        ("summer (January 1991)--180, winter (July 1991)--150, growth rate 0.0% (1991); note--"
         "mostly researchers", "0.0"),
    ]

    def test_growth_rates_of_1990_1992(self):
        for text, expected in self.GROWTH_RATES:
            with self.subTest(text=text):
                year = int(text.rsplit("(", 1)[1][:4])
                results = read_edition({"Population": text}, year)
                self.assertEqual(results["population_growth"],
                                 ("Population", expected_result(expected, year)))

    def test_gdp_only_where_the_text_names_its_measure(self):
        # Indonesia: the 1991 text names no measure, 1992 and 1993 give exchange rates, 1994
        # purchasing power; the per capita figure of 1993-1994 has its GDP text's measure.
        gdp, per_capita = "GDP (purchasing power parity)", "GDP - per capita (PPP)"
        cases = [
            ({gdp: "$94 billion, per capita $490; real growth rate 6.0% (1990 est.)"}, 1991,
             Gap(MEASURE_NOT_STATED), Gap(MEASURE_NOT_STATED)),
            ({gdp: "exchange rate conversion - $122 billion, per capita $630; real growth rate "
                   "6.0% (1991 est.)"}, 1992, Gap(OTHER_MEASURE), Gap(OTHER_MEASURE)),
            ({gdp: "GDP - exchange rate conversion - $133 billion (1992 est.)",
              per_capita: "$680 (1992 est.)"}, 1993, Gap(OTHER_MEASURE), Gap(OTHER_MEASURE)),
            ({gdp: "GDP - purchasing power equivalent - $571 billion (1993 est.)",
              per_capita: "$2,900 (1993 est.)"}, 1994, Figure(Decimal("571000000000"), 1993),
             Figure(Decimal("2900"), 1993)),
            ({gdp: "GDP - $NA", per_capita: "$1,000 (1992 est.)"}, 1993, Gap(NA),
             Gap(MEASURE_NOT_STATED)),
            # Since 2005 the field's title names the measure.
            ({gdp: "$21.5 billion (2003 est.)", per_capita: "$800 (2003 est.)"}, 2005,
             Figure(Decimal("21500000000"), 2003), Figure(Decimal("800"), 2003)),
            # Per capita texts that were dropped.
            ({gdp: "purchasing power equivalent - $NA; per capital NA; real growth rate - 8% "
                   "(1991)"}, 1992, Gap(NA), Gap(NA)),
            ({gdp: "$1.6 billion, per capita less than $110; real growth rate 5.0% (1988)"}, 1990,
             Gap(MEASURE_NOT_STATED), Gap(NOT_READ)),
        ]
        for texts, edition, expected_gdp, expected_per_capita in cases:
            with self.subTest(texts=texts):
                results = read_edition(texts, edition)
                self.assertEqual(results["gdp"][1], expected_gdp)
                self.assertEqual(results["gdp_per_capita"][1], expected_per_capita)

    def test_no_text_yields_nothing(self):
        # Every text of the committed data yields a figure or a gap with its reason.
        for entity in gen_years.committed_entities():
            for key, values in entity["facts"].items():
                for entry in values:
                    with self.subTest(code=entity["code"], fact=key, edition=entry["edition"]):
                        self.assertTrue(("value" in entry) != (entry.get("gap") in GAPS))
        # A reading that drops a text stops the generator, naming the text.
        texts = {1990: {"Population": "56,358,331 (July 1990), growth rate 0.4% (1990)"}}
        dropping = lambda texts, edition: {}
        original = figures.read_edition
        figures.read_edition = dropping
        try:
            with self.assertRaisesRegex(gen_years.Unyielded, "FR 1990 population_growth"):
                gen_years.entries("FR", texts)
        finally:
            figures.read_edition = original

    def test_coverage_said_at_its_edition(self):
        text = "total: 63,713,926 note: 60,876,136 in metropolitan France (July 2007 est.)"
        facts = gen_years.entries("FR", {2006: {"Population": "60,876,136 (July 2006 est.)"},
                                         2007: {"Population": text}})
        self.assertNotIn("covers", facts["population"][0])
        self.assertEqual(facts["population"][1]["covers"],
                         "now with the overseas regions")
        # A change whose edition's text does not show it fails.
        with self.assertRaisesRegex(ValueError, "metropolitan France"):
            coverage.note("FR", "population", 2007, "63,713,926 (July 2007 est.)", {})
        # Another field's text may show it: Germany's area of 1991, for its population.
        area = ("356,910 km2; land area: 349,520 km2; comprises the formerly separate Federal "
                "Republic of Germany, the German Democratic Republic, and Berlin")
        self.assertEqual(coverage.note("GM", "population", 1991, "79,548,498 (July 1991)",
                                       {"Area": area}), "now with the former East Germany")


class Rankings(unittest.TestCase):
    def test_every_figure_of_a_fact_in_an_edition_under_that_editions_name(self):
        zaire = {"code": "CG", "name": "Congo, Democratic Republic of the", "aggregate": False,
                 "names": [[1990, 1996, "Zaire"], [1997, 2025, "Congo, Democratic Republic of "
                                                               "the"]],
                 "facts": {"population": [
                     {"edition": 1995, "value": 44060636, "estimate": 1995, "text": "44,060,636"},
                     {"edition": 1996, "gap": NA, "text": "NA"}]}}
        world = {"code": "XX", "name": "World", "aggregate": True, "names": [[1990, 2025, None]],
                 "facts": {"population": [{"edition": 1995, "value": 5733687096, "text": "x"}]}}
        ranked = gen_years.rankings([zaire, world])
        self.assertEqual(ranked, {("population", 1995): [
            {"code": "CG", "name": "Zaire", "value": 44060636, "estimate": 1995,
             "text": "44,060,636"},
            {"code": "XX", "name": "World", "aggregate": True, "value": 5733687096, "text": "x"}]})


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
            # Capitals that ran into the next field, and a sentence for one.
            ("Tripoli Administration divisions", "Tripoli"),
            ("name: Marigot geographical coordinates: 18 04 N, 63 05 W time difference: UTC-4",
             "Marigot"),
            ("Longyearbyen Chief of State--King OLAV V (since 21 September 1957); Head of "
             "Government Governor Leif ELDRING (since NA)", "Longyearbyen"),
            ("Israel proclaimed Jerusalem its capital in 1950, but the US, like nearly all other "
             "countries, maintains its Embassy in Tel Aviv", "Jerusalem"),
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
