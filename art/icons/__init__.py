"""Renders the icons of the player's cars and weapons from their models, for the sprites step to pack."""

from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import studio
from kit.palette import INK
from models import fleet
from tables import store

from .assembly import assemble, placed

RENDERS = Path(__file__).parent / "rendered"
PIXELS_PER_UNIT = 1.5  # of the canvas
CAR_VIEW, WEAPON_VIEW = (-140, 18), (-125, 26)  # yaw and pitch: both face left
SPECIAL_VIEWS = {
    "Hammer": (25, 14),
    "Axe": (-105, 14),
    "BuzzSaw": (-150, 42),
    "SideSaw": (-125, 42),
    "Glove": (115, 52),
    "Drill": (-140, 35),
}


def build(names):
    """Names are those of cars and weapons: `art/build icons Buggy Axe`."""
    RENDERS.mkdir(exist_ok=True)
    for car in fleet.PLAYER_CARS:
        if not names or car.name in names:
            _sticker(assemble(car), (360, 260), CAR_VIEW).save(RENDERS / f"car_{car.name}.png")
            if car is fleet.COMET:
                _sticker(assemble(car), (96, 72), CAR_VIEW).save(RENDERS / f"car_{car.name}_small.png")
    for weapon in (weapon for offers in store.OFFERS.values() for weapon in offers):
        if not names or weapon in names:
            for suffix, side in (("", 120), ("_large", 300)):
                picture = _sticker(_weapon(weapon), (side, side), SPECIAL_VIEWS.get(weapon, WEAPON_VIEW))
                picture.save(RENDERS / f"weapon_{weapon}{suffix}.png")


def _weapon(name):
    triangles = studio.load(f"Models/Weapons/{name}")
    if name != "Radar":
        return triangles
    # The radar alone would not tell what it does.
    airplane = studio.load("Models/Weapons/Airplane")
    airplane[..., :3] *= 0.36
    return np.concatenate([triangles, placed(airplane, (0, 1.75, 0.9))])


def _sticker(triangles, size, view):
    """A photograph with an ink outline, like the drawn icons beside it."""
    pixels = tuple(round(side * PIXELS_PER_UNIT) for side in size)
    thickness = 2 + min(pixels) * 0.009
    picture = studio.photograph(triangles, pixels, *view, margin=(thickness + 2) / min(pixels))
    distance = ndimage.distance_transform_edt(np.asarray(picture.getchannel("A")) < 50)
    cover = (thickness + 0.5 - ndimage.gaussian_filter(distance, 0.8)).clip(0, 1)
    outline = Image.new("RGBA", pixels, INK)
    outline.putalpha(Image.fromarray((cover * 255).astype(np.uint8)))
    return Image.alpha_composite(outline, picture)
