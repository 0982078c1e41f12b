"""View templates. Each module or package here has a views() that maps resource paths to nodes made with kit.ui."""

import importlib
import pkgutil

from kit.assets import write_json


def build(names):
    for module in pkgutil.iter_modules(__path__):
        if not names or module.name in names:
            for resource_path, view in importlib.import_module(f"{__name__}.{module.name}").views().items():
                write_json(resource_path, view)
