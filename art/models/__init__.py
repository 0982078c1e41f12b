"""The build step for models: every module or package here that has a build() is run inside Blender.

`art/build models cars weapons` runs only those.
"""

import importlib
import pkgutil

from kit.blender import in_blender


@in_blender
def build(names):
    for name in names or [module.name for module in pkgutil.iter_modules(__path__)]:
        module = importlib.import_module(f"models.{name}")
        if names or hasattr(module, "build"):
            module.build()
