"""A level's file and its table row."""

import json

from kit.assets import asset_file
from tables import gifts
from tables.cells import color
from themes import layout

from . import rules
from .course import Course
from .level import DROPPER, PASSENGER_CAR
from .placing import vector

GROUNDS = {"Arena": "Desert"}  # whose dust a theme's tyres throw up, when not its own


def write_level(entry):
    """Returns everything that is wrong with the level, which is written only when there is nothing."""
    try:
        course = Course(entry.level, entry.number)
        complaints = list(dict.fromkeys(rules.complaints(entry, course)))
    except (ValueError, TypeError) as error:
        complaints = [str(error)]
    if complaints:
        return complaints

    shared = course.segments == course.loop and not entry.level.scenery
    road = layout.road(entry.level.theme, course.segments, course.segments[0] if shared else entry.key)
    parts = {
        "MapSegments": _lines(road["MapSegments"]),
        "MapElements": _lines(map(_element, course.pieces)),
        "ShadowMap": json.dumps(road["ShadowMap"]),
    }
    body = ",\n".join(f' "{key}": {text}' for key, text in parts.items())
    asset_file(entry.path, "json").write_text(f"{{\n{body}\n}}\n")
    return []


def _lines(entries):
    """One entry a line, however long."""
    return "[\n" + ",\n".join(f"  {json.dumps(entry)}" for entry in entries) + "\n ]"


def _element(piece):
    size = piece.element.scale
    scale = (-size if piece.mirrored else size, size, size)
    pose = vector("p", (piece.x, 0, piece.z)) | vector("r", (0, 0, 0)) | vector("s", scale)
    return {"path": piece.element.path} | {key: round(value, 3) + 0.0 for key, value in (pose | piece.keys).items()}


def level_row(entry):
    level = entry.level
    ground = GROUNDS.get(level.theme, level.theme)

    def by_wave(cell):
        return "_".join(",".join(str(cell(opponent)) for opponent in wave) for wave in level.waves)

    return dict(
        JsonName=entry.path,
        TireEffectName=f"Tire{ground}",
        TraceEffectName=f"Trace{ground}",
        AIs=by_wave(lambda opponent: opponent.key),
        SpecificType="_".join(opponent.type for opponent in level.opponents),
        AIsDirection=by_wave(lambda opponent: opponent.direction),
        SkyBox=level.theme,
        FogColor=color(layout.THEMES[level.theme].fog),
        LevelType=max(level.vehicle_types & {DROPPER, PASSENGER_CAR}, default="1"),
        UrgentTask=level.task,
        Box=[0, "cash"] if entry.in_challenge else gifts.box_cell(entry.number),
    )
