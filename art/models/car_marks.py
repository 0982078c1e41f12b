"""What hangs over a car or lies around it: the health bar, the emoji bubble, the diamond marker and the skill ring."""

from kit.assets import write_json
from kit.model import Node, export
from kit.palette import CREAM, INK, RED, WHITE, YELLOW
from kit.shapes import decal, rectangle

CAMERA_PITCH = 26  # the bubble leans back by as much, to face the battle camera
BAR_SIZE = (2.4, 0.26)
BAR_RIM = 0.07
BUBBLE_SIZE = 2.2
FACES_ACROSS = 4

# A thrown diamond has its root's scale set to 4.5; the one in the marker keeps that of the template.
DIAMOND_SCALE = 0.14
MARKER_SCALE = 9
INDICATOR_SCALE = 100  # that the player's car gives the ring


def build():
    export("Models/Marks/Bubble", Node("", decal(rectangle(BUBBLE_SIZE, BUBBLE_SIZE), WHITE, "-z").pictured()), None)
    write_json("Entities/Car/BloodGroove", _health_bar())
    write_json("Entities/Information/emoji", _emoji())
    write_json("Entities/MapElement/Diamond/Diamonds", _diamond())
    write_json("Entities/SkillIndicator/Round", _ring())


def _sprite(name, color, size, **fields):
    return {"SpriteRenderer": {"sprite": f"Game/{name}", "color": color, "size": size, **fields}}


def _health_bar():
    width, height = BAR_SIZE

    def fill(name, color, order):
        sprite = _sprite("bar_fill", color, BAR_SIZE, pivot=[0, 0.5], order=order, billboard=True)
        return {"name": name, "position": [-width / 2, 0, 0], "components": sprite}

    frame = _sprite("bar_fill", INK, [width + 2 * BAR_RIM, height + 2 * BAR_RIM], billboard=True)
    return {"components": frame, "children": [fill("Cur2", CREAM, 1), fill("Cur1", RED, 2)]}


def _emoji():
    material = {"texture": "Textures/Emoji", "textureScale": [1 / FACES_ACROSS] * 2, "blend": "alpha", "unlit": True}
    return {
        "model": "Models/Marks/Bubble",
        "rotation": [CAMERA_PITCH, 0, 0],
        "nodes": {"Mesh": {"components": {"MeshRenderer": {"material": material, "castShadows": False}}}},
    }


def _diamond():
    return {"scale": MARKER_SCALE, "children": [{"name": "Gem", "model": "Models/Elements/Diamond", "scale": DIAMOND_SCALE}]}


def _ring():
    ring = _sprite("ring", f"{YELLOW}b0", [7 / INDICATOR_SCALE] * 2)
    return {"position": [0, 0.06, 0], "rotation": [90, 0, 0], "components": ring}
