"""What cars drive over or through unharmed: boosts, ramps, raised ground, slow zones, pickups and the finish."""

import math
from functools import partial

from kit.animation import move, scale, turn
from kit.assets import write_json
from themes.layout import THEMES

from .element import ROAD_WIDTH, Element, box, impact, looping, model, overhead, zone

RAMP_LENGTH, RAMP_HEIGHT = 7, 1.7
# A car feels the ground with its left rear wheel, so a patch's collider lies this far left of its picture.
FEELING_WHEEL = 0.9

# Name: drag, the tyres' effect and its sound.
SLOW_ZONES = {
    "Puddle": (1.3, "SlowWater", "slow_water"),
    "Mud": (1.8, "SlowMud", "slow_mud"),
    "Sand": (1.8, "SlowSand", "slow_sand"),
    "Drift": (1.8, "SlowSnow", "slow_snow"),
    "Oil": (2.0, "SlowOil", "slow_mud"),
    "Tar": (2.2, "SlowOil", "slow_mud"),
}


def _patch(name, layer, width, length, components):
    collider = box((width, 0.1, length), (-FEELING_WHEEL, -0.02, 0))
    return {"model": model(name), "layer": layer, "components": components | collider}


def boost(name, length):
    """A swell runs along its arrows. It takes any car that has a wheel on it."""

    def swell(index):
        start = 0.15 * (index % 3)
        return scale(f"Arrow{index + 1}", (start, 0.8), (start + 0.1, 1.15), (start + 0.3, 0.8))

    arrows = looping(name, 0.6, *map(swell, range(length // 2)))
    return _patch(name, "AccelerationRibbon", 5.4, length, {"MapElementAccelerator": {}} | arrows)


def slow_zone(name):
    drag, effect, sound = SLOW_ZONES[name]
    fields = {"drag": drag, "ITOEffectName": effect, "SlowSoundKey": sound}
    return _patch(name, "SlowZone", 6, 9.5, {"MapElementSlowZone": fields})


def _slope(width, length, height):
    """A tilted box whose top is the deck. It begins under the road, so that there is no lip."""
    deck = math.hypot(length, height)
    return {
        "name": "Slope",
        "layer": "Road",
        "position": [0, height / 2, 0],
        "rotation": [-math.degrees(math.atan2(height, length)), 0, 0],
        "components": box((width, height, deck + 1), (0, -height / 2, -0.5)),
    }


def ramp(name, width):
    slope = _slope(width, RAMP_LENGTH, RAMP_HEIGHT)
    return {"model": model(name), "components": {"MapElementJumpingPlatform": {}}, "children": [slope]}


def terrain(name):
    return {"model": model(name), "layer": "Road", "components": {"MapElementEditableTerrain": {}, "MeshCollider": {}}}


def pickup(kind, name, sound):
    """It is taken within 2 of "Pickup". The zone reaches on until it is out of the picture, as it then moves away."""
    bob = move("Item", (0, (0, 0, 0)), (0.8, (0, 0.5, 0)), (1.6, (0, 0, 0)))
    pulse = scale("Ring", (0, 1), (0.8, 1.25), (1.6, 1))
    sway = turn("Item", (0, (25, -30, 0)), (0.8, (25, 30, 0)), (1.6, (25, -30, 0)))  # never edge-on to the camera
    shown = looping("Pickup", 1.6, sway, bob, pulse) | impact("PickupGlitter", sound)
    root = zone(f"MapElement{kind}", (2 * ROAD_WIDTH, 16, 12), (0, 6, 2), RootNode="Pickup")
    return root | {"children": [{"name": "Pickup", "model": model(name), "scale": 1.35, "components": shown}]}


def finish():
    gate = {
        "model": model("FinishGate"),
        "components": {"MapElementTerminal": {}},
        "nodes": {"Banner": {"components": {"MeshRenderer": {"material": {"unlit": True}}}}},
    }
    return overhead(gate, ROAD_WIDTH, 9.5)


def write_jump_board():
    """For AI cars that join from behind. The map puts it 1 above the road."""
    board = {"name": "Board", "model": model("JumpBoard"), "position": [0, -1, 0], "children": [_slope(3.6, 4, 1)]}
    write_json("Entities/MapElement/Accelerator/jumpBoard03", {"children": [board]})


def elements():
    yield Element("Finish", "Terminal", finish, (ROAD_WIDTH, 3))
    yield Element("Health", "Health", partial(pickup, "Health", "Health", "1007"), (3, 3))
    yield Element("Skill", "ClearCD", partial(pickup, "ClearCD", "Skill", "9037"), (3, 3))
    for name, length, pushes in (("BoostPad", 6, 1), ("BoostLane", 18, 2)):
        yield Element(name, "Accelerator", partial(boost, name, length), (4.1, length), pushes)
    for name in SLOW_ZONES:
        yield Element(name, "SlowZone", partial(slow_zone, name), (6.4, 10))
    for theme in THEMES:
        # The wide one's slope goes into the walls: a car that scrapes along them has a wheel out there.
        for kind, width, slope in (("Ramp", 5, 5.4), ("WideRamp", ROAD_WIDTH, ROAD_WIDTH + 3)):
            yield Element(kind + theme, "JumpingPlatform", partial(ramp, kind + theme, slope), (width, RAMP_LENGTH))
        for kind, size in (("Hump", (ROAD_WIDTH, 12)), ("Plateau", (7.2, 36))):
            yield Element(kind + theme, "EditableTerrain", partial(terrain, kind + theme), size)
