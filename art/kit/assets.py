"""Where generated files go, and how JSON is written there."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
LINE_WIDTH = 120


def asset_file(resource_path, extension):
    """The file of a resource path, with its folder made."""
    file = ASSETS / f"{resource_path}.{extension}"
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def write_json(resource_path, document):
    """Writes a template, clip or level: reals rounded, and whatever fits on one line kept on one."""
    asset_file(resource_path, "json").write_text(_layout(_rounded(document), 0) + "\n")


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    if isinstance(value, float):
        return round(value, 4) + 0.0  # adding zero turns -0.0 into 0.0
    return value


def _layout(value, depth):
    flat = json.dumps(value, ensure_ascii=False)
    if depth + len(flat) <= LINE_WIDTH or not isinstance(value, (dict, list)):
        return flat
    if isinstance(value, dict):
        items, brackets = [f"{json.dumps(key)}: {_layout(item, depth + 1)}" for key, item in value.items()], "{}"
    else:
        items, brackets = [_layout(item, depth + 1) for item in value], "[]"
    body = ",\n".join(" " * (depth + 1) + item for item in items)
    return f"{brackets[0]}\n{body}\n{' ' * depth}{brackets[1]}"
