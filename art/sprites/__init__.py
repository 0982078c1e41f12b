"""Atlases and loose pictures.

Each module or package here is one atlas, named after it (`game` makes "Game"). Its sprites() maps names to a
`Sprite` or to a ready-made picture. The module `textures` is the exception: its pictures stay files of their own.
"""

import importlib
import pkgutil
from concurrent.futures import ThreadPoolExecutor

from kit.assets import asset_file, write_json
from kit.packing import bled, pack
from kit.sprite import PIXELS_PER_UNIT, Sprite


def build(names):
    wanted = [name.lower() for name in names]
    for module in pkgutil.iter_modules(__path__):
        if wanted and module.name not in wanted:
            continue
        sprites = importlib.import_module(f"{__name__}.{module.name}").sprites()
        if module.name == "textures":
            for resource_path, sprite in sprites.items():
                bled(sprite.picture(1)).save(asset_file(resource_path, "png"), optimize=True)
        else:
            _write_atlas(f"UI/Atlas/{module.name.title()}", sprites)


def _write_atlas(resource_path, sprites):
    with ThreadPoolExecutor(4) as pool:
        pictures = pool.map(lambda sprite: sprite.picture() if isinstance(sprite, Sprite) else sprite, sprites.values())
    sheet, rects = pack(dict(zip(sprites, pictures)))
    entries = {name: {"rect": rects[name]} for name in sorted(sprites)}
    for name, sprite in sprites.items():
        if isinstance(sprite, Sprite) and sprite.border:
            entries[name]["border"] = [round(side * PIXELS_PER_UNIT) for side in sprite.border]
    sheet.save(asset_file(resource_path, "png"))
    write_json(resource_path, {"pixelsPerUnit": PIXELS_PER_UNIT, "sprites": entries})
