#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how tools/names/factbook.py reads the Factbook's name, capital and internet
code texts, on texts of every shape that the editions of 1990-2025 use, with the
judgements the generator uses."""
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
from names import factbook  # noqa: E402

JUDGED = factbook.Judged(json.loads((TOOLS / "names" / "factbook-judgements.json")
                                    .read_text(encoding="utf-8")))


class CountryNames(unittest.TestCase):
    # (edition, text, [(part, name)]) of real Country name texts.
    CASES = [
        ("1990", "United States of America; abbreviated US or USA",
         [("long form", "United States of America"), ("abbreviation", "US"),
          ("abbreviation", "USA")]),
        ("1990", "Union of Burma; note--the local official name is Pyidaungzu Myanma "
                 "Naingngandaw which has been translated as Union of Myanma or Union of Myanmar",
         [("long form", "Union of Burma")]),
        ("1992", "Federation of Saint Kitts and Nevis; formerly Federation of Saint "
                 "Christopher and Nevis",
         [("long form", "Federation of Saint Kitts and Nevis"),
          ("former", "Federation of Saint Christopher and Nevis")]),
        ("1993", "conventional long form: Republic of Zaire conventional short form: Zaire "
                 "local long form: Republique du Zaire local short form: Zaire former: "
                 "Belgian Congo Congo/Leopoldville Congo/Kinshasa",
         [("conventional long form", "Republic of Zaire"), ("conventional short form", "Zaire"),
          ("local long form", "Republique du Zaire"), ("local short form", "Zaire"),
          ("former", "Belgian Congo"), ("former", "Congo/Leopoldville"),
          ("former", "Congo/Kinshasa")]),
        ("1997", "conventional long form: Democratic Republic of the Congo conventional short "
                 "form: none local long form: Republique Democratique du Congo local short "
                 "form: none former : Belgian Congo, Congo/Leopoldville, Congo/Kinshasa, Zaire",
         [("conventional long form", "Democratic Republic of the Congo"),
          ("local long form", "Republique Democratique du Congo"), ("former", "Belgian Congo"),
          ("former", "Congo/Leopoldville"), ("former", "Congo/Kinshasa"), ("former", "Zaire")]),
        ("2007", "conventional long form: Swiss Confederation conventional short form: "
                 "Switzerland local long form: Schweizerische Eidgenossenschaft (German); "
                 "Confederation Suisse (French); Confederazione Svizzera (Italian); "
                 "Confederaziun Svizra (Romansh) local short form: Schweiz (German); Suisse "
                 "(French); Svizzera (Italian); Svizra (Romansh)",
         [("conventional long form", "Swiss Confederation"),
          ("conventional short form", "Switzerland"),
          ("local long form", "Schweizerische Eidgenossenschaft"),
          ("local long form", "Confederation Suisse"),
          ("local long form", "Confederazione Svizzera"),
          ("local long form", "Confederaziun Svizra"), ("local short form", "Schweiz"),
          ("local short form", "Suisse"), ("local short form", "Svizzera"),
          ("local short form", "Svizra")]),
        ("2010", "Dutch long form: Land Curacao Dutch short form: Curacao Papiamentu long "
                 "form: Pais Korsou Papiamentu short form: Korsou former: Netherlands "
                 "Antilles; Curacao and Dependencies",
         [("Dutch long form", "Land Curacao"), ("Dutch short form", "Curacao"),
          ("Papiamentu long form", "Pais Korsou"), ("Papiamentu short form", "Korsou"),
          ("former", "Netherlands Antilles"), ("former", "Curacao and Dependencies")]),
        ("2012", "conventional long form: Overseas Collectivity of Saint Barthelemy "
                 "conventional short form: Saint Barthelemy local long form: Collectivite "
                 "d'outre mer de Saint-Barthelemy local short form: Saint-Barthelemy "
                 "abbreviation: Saint-Barth (French); St. Barts or St. Barths (English)",
         [("conventional long form", "Overseas Collectivity of Saint Barthelemy"),
          ("conventional short form", "Saint Barthelemy"),
          ("local long form", "Collectivite d'outre mer de Saint-Barthelemy"),
          ("local short form", "Saint-Barthelemy"), ("abbreviation", "Saint-Barth"),
          ("abbreviation", "St. Barts"), ("abbreviation", "St. Barths")]),
        ("2013", "conventional long form: Kingdom of Belgium conventional short form: Belgium "
                 "local long form: Royaume de Belgique/Koninkrijk Belgie/Koenigreich Belgien "
                 "local short form: Belgique/Belgie/Belgien",
         [("conventional long form", "Kingdom of Belgium"),
          ("conventional short form", "Belgium"), ("local long form", "Royaume de Belgique"),
          ("local long form", "Koninkrijk Belgie"), ("local long form", "Koenigreich Belgien"),
          ("local short form", "Belgique"), ("local short form", "Belgie"),
          ("local short form", "Belgien")]),
        ("2014", "conventional long form: Union of Burma conventional short form: Burma local "
                 "long form: Pyidaungzu Thammada Myanma Naingngandaw (translated as the Republic "
                 "of the Union of Myanmar) local short form: Myanma Naingngandaw former: "
                 "Socialist Republic of the Union of Burma, Union of Myanmar note: since 1989 "
                 "the military authorities in Burma and the current parliamentary government "
                 "have promoted the name Myanmar as a conventional name for their state",
         [("conventional long form", "Union of Burma"), ("conventional short form", "Burma"),
          ("local long form", "Pyidaungzu Thammada Myanma Naingngandaw"),
          ("local long form", "Republic of the Union of Myanmar"),
          ("local short form", "Myanma Naingngandaw"),
          ("former", "Socialist Republic of the Union of Burma"),
          ("former", "Union of Myanmar")]),
        ("2015", "conventional long form: Democratic Republic of the Congo | conventional "
                 "short form: DRC | local long form: Republique Democratique du Congo | local "
                 "short form: RDC | former: Congo Free State, Belgian Congo, "
                 "Congo/Leopoldville, Congo/Kinshasa, Zaire | abbreviation: DRC",
         [("conventional long form", "Democratic Republic of the Congo"),
          ("conventional short form", "DRC"),
          ("local long form", "Republique Democratique du Congo"), ("local short form", "RDC"),
          ("former", "Congo Free State"), ("former", "Belgian Congo"),
          ("former", "Congo/Leopoldville"), ("former", "Congo/Kinshasa"), ("former", "Zaire"),
          ("abbreviation", "DRC")]),
        ("2019", "conventional long form: | conventional short form: | local long form: | "
                 "local short form: | former: | abbreviation: | etymology:", []),
        ("2021", "conventional long form: none conventional short form: Western Sahara former: "
                 "Rio de Oro, Saguia el Hamra, Spanish Sahara etymology: self-descriptive name "
                 "specifying the territory's location on the African continent's vast desert",
         [("conventional short form", "Western Sahara"), ("former", "Rio de Oro"),
          ("former", "Saguia el Hamra"), ("former", "Spanish Sahara")]),
        ("2022", "conventional long form: Democratic Republic of the Congo conventional short "
                 "form: DRC local long form: Republique Democratique du Congo local short form: "
                 "RDC former: Congo Free State, Belgian Congo, Congo/Leopoldville, "
                 "Congo/Kinshasa, Zaire abbreviation: DRC (or DROC) etymology: named for the "
                 "Congo River, most of which lies within the DRC; the river name derives from "
                 "Kongo, a Bantu kingdom",
         [("conventional long form", "Democratic Republic of the Congo"),
          ("conventional short form", "DRC"),
          ("local long form", "Republique Democratique du Congo"), ("local short form", "RDC"),
          ("former", "Congo Free State"), ("former", "Belgian Congo"),
          ("former", "Congo/Leopoldville"), ("former", "Congo/Kinshasa"), ("former", "Zaire"),
          ("abbreviation", "DRC"), ("abbreviation", "DROC")]),
        ("2024", "conventional long form: Republic of C te d'Ivoire conventional short form: "
                 "C te d'Ivoire local short form: Cote d'Ivoire former: Ivory Coast etymology: "
                 "name reflects the intense ivory trade note: pronounced coat-div-whar",
         [("conventional long form", "Republic of C te d'Ivoire"),
          ("conventional short form", "C te d'Ivoire"), ("local short form", "Cote d'Ivoire"),
          ("former", "Ivory Coast")]),
        ("2025", "etymology: the name comes from the Greek word arktikos meaning \"near the "
                 "bear\" or \"northern\"", []),
    ]

    def test_parts_and_names(self):
        for edition, text, expected in self.CASES:
            with self.subTest(edition=edition, text=text[:40]):
                self.assertEqual(factbook.country_names(text, JUDGED), expected)

    def test_an_unjudged_parenthesis_stops_the_reading(self):
        unjudged = factbook.Judged({"parentheses": {"languages": [], "names": [], "remarks": []},
                                    "whole_names": [], "repairs": []})
        with self.assertRaisesRegex(factbook.FactbookError, r"\(Islas Malvinas\)"):
            factbook.country_names("conventional short form: Falkland Islands (Islas Malvinas)",
                                   unjudged)
        # A parenthesis in lower case remarks on the name.
        self.assertEqual(factbook.country_names("former: Estonian Soviet Socialist Republic "
                                                "(while occupied by the USSR)", unjudged),
                         [("former", "Estonian Soviet Socialist Republic")])


class EntryNames(unittest.TestCase):
    CASES = [
        ("Korea, South", ["Korea, South", "South Korea"]),
        ("Gambia, The", ["Gambia, The", "The Gambia"]),
        ("Congo, Democratic Republic of the", ["Congo, Democratic Republic of the",
                                               "Democratic Republic of the Congo"]),
        ("Man, Isle of", ["Man, Isle of", "Isle of Man"]),
        ("Burma (Myanmar)", ["Burma", "Myanmar"]),
        ("Macedonia,", ["Macedonia"]),
        ("Pacific Islands (Palau), Trust Territory of the",
         ["Pacific Islands, Trust Territory of the", "Trust Territory of the Pacific Islands",
          "Palau"]),
        ("Saint Helena, Ascension, and Tristan da Cunha",
         ["Saint Helena, Ascension, and Tristan da Cunha"]),
        ("South Georgia and the", []),
    ]

    def test_names_in_their_usual_order(self):
        for name, expected in self.CASES:
            with self.subTest(name=name):
                self.assertEqual(factbook.entry_names(name, JUDGED), expected)


class Capitals(unittest.TestCase):
    CASES = [
        ("Kiev (Kyyiv)", ["Kiev", "Kyyiv"]),
        ("Rangoon (sometimes translated as Yangon)", ["Rangoon", "Yangon"]),
        ("Porto-Novo is the official capital; Cotonou is the seat of government",
         ["Porto-Novo", "Cotonou"]),
        ("none; administered from Canberra, Australia", []),
        ("Longyearbyen Chief of State--King OLAV V (since 21 September 1957); Head of "
         "Government Governor Leif ELDRING (since NA)", ["Longyearbyen"]),
        ("name: Kyiv (Kiev is the transliteration from Russian) geographic coordinates: 50 26 N, "
         "30 31 E time difference: UTC+2 (7 hours ahead of Washington, DC, during Standard Time)",
         ["Kyiv", "Kiev"]),
        ("name: Chisinau in Romanian (Kishinev in Russian) | geographic coordinates: 47 00 N, "
         "28 51 E", ["Chisinau", "Kishinev"]),
        ("name: Washington, DC geographic coordinates: 38 53 N, 77 02 W", ["Washington, DC"]),
        ("name: Pretoria (administrative capital); Cape Town (legislative capital); "
         "Bloemfontein (judicial capital) geographic coordinates: 25 42 S, 28 13 E",
         ["Pretoria", "Cape Town", "Bloemfontein"]),
        ("name: Jakarta; note - Indonesian lawmakers on 18 January 2022 approved the relocation "
         "of the country s capital from Jakarta to a site in East Kalimantan", ["Jakarta"]),
        ("name: Bangkok geographic coordinates: 13 45 N, 100 31 E etymology: the city's full "
         "ceremonial name holds the world record for longest place name", ["Bangkok"]),
        ("name: | geographic coordinates: | time difference: | etymology:", []),
    ]

    def test_capital_names(self):
        for text, expected in self.CASES:
            with self.subTest(text=text[:40]):
                self.assertEqual(factbook.capital_names(text, JUDGED), expected)


class InternetCodes(unittest.TestCase):
    CASES = [
        (".ru; note - Russia also has responsibility for a legacy domain \".su\" that was "
         "allocated to the Soviet Union", [".ru", ".su"]),
        ("metropolitan France - .fr; French Guiana - .gf; Guadeloupe - .gp; Martinique - .mq; "
         "Mayotte - .yt; Reunion - .re", [".fr", ".gf", ".gp", ".mq", ".yt", ".re"]),
        (".fi note: Aland Islands assigned .ax", [".fi", ".ax"]),
        (".sh; note - the IANA has assigned .ac as the ccTLD for Ascension Island", [".sh", ".ac"]),
        (".rs; note - former ccTLD .yu will remain in service until the end of 2006",
         [".rs", ".yu"]),
        # Codes of other lands that a note names are not the entity's.
        (".bl; note - .gp, the Internet country code for Guadeloupe, and .fr, the Internet "
         "country code for France, might also be encountered", [".bl"]),
        (".ps; note - same as Gaza Strip", [".ps"]),
        (".xk note: assigned as a temporary code under UN Security Council resolution 1244/99",
         [".xk"]),
    ]

    def test_codes(self):
        for text, expected in self.CASES:
            with self.subTest(text=text[:40]):
                self.assertEqual(factbook.internet_codes(text), expected)


class Editions(unittest.TestCase):
    def test_names_that_only_the_editions_without_accents_give_need_a_judgement(self):
        collected = factbook.Collected()
        collected.add("names", "Cote d'Ivoire", 1993, 2023)
        collected.add("names", "C te d'Ivoire", 2024, 2025)
        collected.add("names", "Ellan Vannin", 2025, 2025)
        self.assertEqual([text for text, *_ in collected.kept("names", ["Ellan Vannin"])],
                         ["Cote d'Ivoire", "Ellan Vannin"])
        self.assertEqual(collected.left_out("names", ["Ellan Vannin"]), ["C te d'Ivoire"])

    def test_the_label_skeletons_of_2018_to_2020_give_nothing(self):
        entity = {"name": "Cabo Verde", "names_by_year": {"2019": "Cabo Verde"},
                  "country_name_texts": [
                      {"text": "conventional long form: | conventional short form: | local "
                               "long form: | local short form: | etymology: the name derives "
                               "from Cap-Vert (Green Cape)", "first": 2018, "last": 2020}],
                  "capital_texts": [{"text": "name: | geographic coordinates: | time "
                                             "difference: | etymology:the earlier Portuguese "
                                             "name was Villa de Praia", "first": 2019,
                                     "last": 2020}]}
        series = {"years": {"2019": {"Internet country code": ".cvnote - none"}}}
        collected = factbook.entity_texts(entity, series, JUDGED)
        self.assertEqual(collected.kinds, {"names": {"Cabo Verde": [2019, 2019]},
                                           "capitals": {}, "codes": {}})


if __name__ == "__main__":
    unittest.main()
