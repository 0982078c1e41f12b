"""The game's tables and its advert rules.

Each table has a module here (schema.py says which) whose ROWS maps a key to its cells by column name, in file order. A
column that a row leaves out is empty, and the row of a table with one column may be the bare cell.
"""

import importlib

from kit.assets import asset_file, write_json

from . import adverts
from .cells import cell_text
from .schema import TABLES

CELL_SEPARATOR = "%^%"
ROW_SEPARATOR = "%-%\n"


def build(names):
    """Names are those of the source modules: `art/build tables cars weapons`."""
    for resource, table in TABLES.items():
        if names and table.source not in names:
            continue
        rows = importlib.import_module(f"{__name__}.{table.source}").ROWS
        _write(resource, table, rows, "English")
        for language in table.variants:
            _write(f"{resource}_{language}", table, rows, language)
    if not names or "adverts" in names:
        write_json("AdsControl/Ads", adverts.RULES)


def _write(resource, table, rows, language):
    columns = table.columns.split()
    lines = [_line(f"{resource} {key}", key, row, columns, language) for key, row in rows.items()]
    asset_file(resource, "txt").write_text(ROW_SEPARATOR.join(lines), encoding="utf-8")


def _line(where, key, row, columns, language):
    if not isinstance(row, dict):
        row = {columns[0]: row}
    if unknown := row.keys() - columns:
        raise ValueError(f"{where}: no such column: {', '.join(sorted(unknown))}")
    cells = [str(key)] + [cell_text(row.get(column), language) for column in columns]
    if any(mark in cell for cell in cells for mark in (CELL_SEPARATOR, ROW_SEPARATOR.strip(), "\r")):
        raise ValueError(f"{where}: a cell holds a separator")
    return CELL_SEPARATOR.join(cells)
