"""The levels (docs/adding-a-level.md). One description gives a level's file, its shadow map and its table rows."""

import shutil

from PIL import Image

import tables
from kit.assets import ASSETS, asset_file

from .campaign import ENTRIES
from .kit.export import write_level


def build(names):
    """Names are level keys, such as L07 or C3."""
    if not names:
        for folder in ("Levels", "Entities/Map/ShadowMaps"):
            shutil.rmtree(ASSETS / folder, ignore_errors=True)
    chosen = [entry for entry in ENTRIES if not names or entry.key in names]
    if faults := [f"{entry.key}: {complaint}" for entry in chosen for complaint in write_level(entry)]:
        raise SystemExit("\n".join(faults))
    Image.new("L", (1, 1), 255).save(asset_file("DefaultShadowMap", "png"))
    tables.build(["level_infos", "themes", "global_values"])
