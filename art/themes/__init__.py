"""The build step for themes: road segments, skies and shadow maps. `art/build themes meadow` makes one."""

import importlib

from kit.blender import in_blender
from themes.layout import THEMES


@in_blender
def build(names):
    from themes.publish import publish

    for name in names or THEMES:
        publish(importlib.import_module(f"themes.{name.lower()}").THEME)
