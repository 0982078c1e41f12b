"""The shadows that scenery throws on the ground: one strip for each segment, joined into a level's shadow map."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from kit.assets import asset_file

WIDTH = 48  # across the road, in units
DENSITY = 4  # pixels a unit
OVERSAMPLING = 3
LOWEST_CASTER = 0.3
MOST_ROWS = 4096
GREY_STEP = 17  # sixteen greys look the same as 256 and pack far smaller
STRIPS = Path(__file__).parent / "shadow_strips"


def bake(theme, name, solid, sun, length):
    """Keeps a segment's strip. It is two segments long, because shadows reach into the next one."""
    scale = DENSITY * OVERSAMPLING
    image = Image.new("L", (WIDTH * scale, 2 * length * scale), 255)
    pen = ImageDraw.Draw(image)
    for face in solid.cut(y=LOWEST_CASTER).faces:
        if face.centre.y > LOWEST_CASTER:
            landed = [(p.x - p.y * sun[0] / sun[1], p.z - p.y * sun[2] / sun[1]) for p in face.points]
            pen.polygon([((x + WIDTH / 2) * scale, z * scale) for x, z in landed], fill=0)
    STRIPS.mkdir(exist_ok=True)
    image.reduce(OVERSAMPLING).filter(ImageFilter.GaussianBlur(0.6)).save(STRIPS / f"{theme}{name}.png")


def join(resource_path, theme, names):
    """Writes the shadow map of a loop of segments."""
    strips = [np.asarray(Image.open(STRIPS / f"{theme}{name}.png")) for name in names]
    half = len(strips[0]) // 2
    rows = [np.minimum(strip[:half], strips[index - 1][half:]) for index, strip in enumerate(strips)]
    image = Image.fromarray(np.vstack(rows)[::-1])
    image = image.resize((image.width, min(image.height, MOST_ROWS)), Image.BOX)
    image.point(lambda grey: round(grey / GREY_STEP) * GREY_STEP).save(asset_file(resource_path, "png"), optimize=True)
