#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the folding of tools/names/fold.py, which the program will apply to what the
user types, against the table of texts and keys that the program's own folding is
tested against too (tools/names/vectors.py)."""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from names.fold import fold  # noqa: E402
from names.vectors import VECTORS  # noqa: E402


class Folding(unittest.TestCase):
    def test_each_text_folds_to_its_keys(self):
        for text, key, *written_out in VECTORS:
            with self.subTest(text=text):
                self.assertEqual(fold(text), key)
                self.assertEqual(fold(text, written_out=True), (written_out or [key])[0])

    # A key typed as it stands finds its name.
    def test_a_key_folds_to_itself(self):
        for _, *keys in VECTORS:
            for key in keys:
                with self.subTest(key=key):
                    self.assertEqual(fold(key), key)
                    self.assertEqual(fold(key, written_out=True), key)


if __name__ == "__main__":
    unittest.main()
