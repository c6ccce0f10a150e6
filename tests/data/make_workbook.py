#!/usr/bin/python3
"""Writes creatures.xlsx with openpyxl (Debian: python3-openpyxl), so that the reader is tested on
a file that it did not make."""
import pathlib

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "生物|Creature"
for row in [
    ["Free text"],
    [],
    [0, 3, 0, None, 2, 0, 1, 0],
    ["int", "float", "bool", None, "int", "int[]", "string", None],
    ["id", "speed", "hunts", "#note", "serverOnly", "sizes", "title", "untyped"],
    [7, 1.5, True, "ignored", 1, "1| 2 |x", " 鳗鱼 "],
    ["#comment", 9],
    [],
    ["eel", None, "yes"],
]:
    sheet.append(row)

broken = book.create_sheet("Broken")
for row, cells in enumerate([[0, 0], ["string", "vector"], ["id", "at"], ["a", "b"]], start=3):
    for column, value in enumerate(cells, start=1):
        broken.cell(row, column, value)

book.save(pathlib.Path(__file__).with_name("creatures.xlsx"))
