"""The measures that all themes share, and what a level needs to lay a road. Works outside Blender."""

from typing import NamedTuple

from themes import shadows

LENGTH = 40  # of every segment
ROW = 5  # faces are cut at every multiple of this along z, so that they bend together with the curved world
ASPHALT = 7.2  # where the kerbs begin
KERB = 8  # half the road's width: here the land begins, and the Boundary walls stand
CHASM = (5, 35)  # the stretch of a crossing that has no land under it
CHASM_FLOOR = -6
SIDE_ROAD = (15, 25)  # where a junction is open to both sides
TUNNEL = 22  # how far from the middle its side road enters a tunnel

# The crossings, each with the parts (left, right, near, far) of its deck that are missing.
CROSSINGS = {
    "Bridge": [],
    "Gap": [(-KERB, KERB, 15, 25)],
    "Narrow": [(-KERB, -3.6, 10, 30), (3.6, KERB, 10, 30)],
    "KeepLeft": [(0, KERB, 10, 30)],
    "KeepRight": [(-KERB, 0, 10, 30)],
}


class Listing(NamedTuple):
    fog: str
    segments: list  # the plain ones, in an order that makes a good loop


THEMES = {
    "Meadow": Listing("#d4f0f2", ["Avenue", "Fair", "Farm", "Woods", "Mill", "Village"]),
    "Desert": Listing("#ffd9a0", ["Flats", "Town", "Canyon", "Arch", "Bones", "Oilfield"]),
    "Snow": Listing("#dfeaff", ["Forest", "Resort", "Lift", "Pass", "Glacier", "Lake"]),
    "City": Listing("#6a2f8f", ["Downtown", "Strip", "Hoops", "Monorail", "Plaza", "Market"]),
    "Volcano": Listing("#c8452c", ["Flow", "Columns", "Temple", "Fangs", "Forge", "Embers"]),
    "Arena": Listing("#ffc9a8", ["Stands", "Arches", "Screen", "Flags", "Trophy", "Pits"]),
}


def segment_path(theme, name):
    return f"Entities/Map/{theme}/{name}"


def road(theme, names, shadow_name):
    """The "MapSegments" and "ShadowMap" of a level that repeats these segments.

    Writes the shadow map as `shadow_name`: levels with the same segments share one by giving the same name.
    """
    segments = [
        {"path": segment_path(theme, name), "posZ": (index - 1) * LENGTH, "length": LENGTH}
        for index, name in enumerate(names)
    ]
    path = f"Entities/Map/ShadowMaps/{theme}{shadow_name}"
    shadows.join(path, theme, ["Bridge" if name in CROSSINGS else name for name in names])
    area = {"width": float(shadows.WIDTH), "height": float(len(names) * LENGTH), "offset": float(-LENGTH)}
    return {"MapSegments": segments, "ShadowMap": {"path": path, **area}}
