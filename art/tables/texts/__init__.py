"""Every visible text. Each module here covers one area of the game and holds

    TEXTS = {"@key": (English, Chinese, ChineseTraditional, Japanese, Korean)}
"""

import importlib
import pkgutil
import re

from ..cells import Localized


def all_texts():
    rows = {}
    for module in pkgutil.iter_modules(__path__):
        for key, texts in importlib.import_module(f"{__name__}.{module.name}").TEXTS.items():
            if key in rows:
                raise ValueError(f"{module.name}: {key} is written twice")
            if len({frozenset(re.findall(r"\{\d+\}", text)) for text in texts}) != 1:
                raise ValueError(f"{module.name}: the languages of {key} differ in their placeholders")
            rows[key] = Localized(*texts)
    return rows


ROWS = all_texts()
