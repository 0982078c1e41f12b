"""The pictures that particles are drawn with, packed into one atlas so that all effects share a draw call.

Most are white or grey and take their colour from the particle. Each is drawn on a square that runs from -1 to 1.
"""

import math

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter

from kit import palette
from kit.assets import asset_file, write_json

ATLAS = "Effect/Sprites"
CELL = 128  # pixels, margin included
MARGIN = 6
COLUMNS = 8
FINE = 4 * (CELL - 2 * MARGIN)  # drawn this large, then reduced

X, Y = np.meshgrid(np.linspace(-1, 1, FINE), np.linspace(1, -1, FINE))
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def ramp(value, start, end):
    """0 at `start`, easing to 1 at `end`."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def grey(alpha, brightness=1.0):
    channels = np.broadcast_arrays(brightness, brightness, brightness, alpha)
    return Image.fromarray((np.clip(np.dstack(channels), 0, 1) * 255).astype(np.uint8), "RGBA")


def painted(*polygons):
    """(colour, points) pairs, back to front."""
    picture = Image.new("RGBA", (FINE, FINE), (255, 255, 255, 0))
    for color, points in polygons:
        ImageDraw.Draw(picture).polygon([((x + 1) * FINE / 2, (1 - y) * FINE / 2) for x, y in points], fill=color)
    return picture


def rosette(corners, *radii):
    """A regular polygon, or a star when it is given two radii."""
    angles = np.linspace(0, math.tau, corners * len(radii), endpoint=False)
    return [(math.sin(a) * radii[i % len(radii)], math.cos(a) * radii[i % len(radii)]) for i, a in enumerate(angles)]


def rectangle(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def cloud(seed, blur):
    """A heap of balls lit from the upper left. `blur` is a share of its radius."""
    random = np.random.default_rng(seed)
    balls = [(0, 0, 0.66)]
    for angle in np.linspace(0, math.tau, 7, endpoint=False) + random.uniform(-0.25, 0.25, 7):
        size = random.uniform(0.34, 0.48)
        balls.append((math.cos(angle) * (0.96 - size), math.sin(angle) * (0.96 - size), size))
    depth = np.max([size - np.hypot(X - x, Y - y) for x, y, size in balls], axis=0)
    lit = np.max([1 - np.hypot(X - x + 0.25 * size, Y - y - 0.35 * size) / size for x, y, size in balls], axis=0)
    shading = 0.74 + 0.18 * ramp(lit, -0.2, 0.5) + 0.08 * ramp(Y, -0.7, 0.5)
    cover = gaussian_filter(ramp(depth, blur * 0.6, blur * 0.6 + 0.04), blur * FINE / 2)
    return grey(cover * ramp(RADIUS, 1, 0.97 - 2 * blur), gaussian_filter(shading, blur * FINE / 6))


def flash():
    spikes = np.abs((ANGLE / math.tau * 9) % 1 - 0.5) * 2
    reach = 0.36 + spikes**2.2 * (0.5 + 0.13 * np.sin(ANGLE * 4 + 1))
    return grey(ramp(RADIUS / reach, 1, 0.72))


def teardrop(softness):
    """Round at the top, which leads, with a tail below."""
    half_width = 0.95 * np.sqrt(np.clip(1 - Y * Y, 0, 1)) * ((Y + 1) / 2) ** 0.6
    return grey(ramp(half_width - np.abs(X), 0, softness))


def lightning(seed):
    random = np.random.default_rng(seed)
    heights = np.linspace(-1, 1, 9) + random.uniform(-0.08, 0.08, 9)
    path = np.interp(Y, heights, random.uniform(0, 0.2, 9) * (-1) ** np.arange(9) + 0.3 * (1 - heights**2))
    away = np.abs(X - path)
    return grey((ramp(away, 0.08, 0.03) + 0.4 * ramp(away, 0.3, 0)) * ramp(np.abs(Y), 1, 0.8))


def chunk(outline, peak):
    """A faceted lump: each side of the outline slopes up to the peak."""
    sides = zip(outline, outline[1:] + outline[:1])
    return painted(*(((round(205 + 28 * (a[1] + b[1])),) * 3 + (255,), [a, b, peak]) for a, b in sides))


def screw():
    threads = [("#8f96a8", [(-0.3, y), (0.3, y + 0.1), (0.3, y + 0.2), (-0.3, y + 0.1)]) for y in (-0.8, -0.5, -0.2)]
    head = [("#ffffff", rectangle(-0.6, 0.4, 0.6, 0.92)), ("#b4bac8", rectangle(0.2, 0.4, 0.6, 0.92))]
    return painted(("#e2e6ee", rectangle(-0.25, -0.95, 0.25, 0.5)), *threads, *head)


def holed(outline):
    return painted(("#c6ccd9", outline), ("#ffffff", rosette(24, 0.6)), ((255, 255, 255, 0), rosette(24, 0.36)))


def gear():
    angles = np.linspace(0, math.tau, 96, endpoint=False)
    radii = 0.84 + 0.13 * np.clip(3 * np.sin(8 * angles), -1, 1)
    return holed(list(zip(radii * np.cos(angles), radii * np.sin(angles))))


def leaf(notches):
    half_width = 0.45 * (1 - Y * Y) * (1 - notches * ((Y * 2.5 - np.abs(X) * 2) % 1))
    side = X - 0.18 * (1 - Y * Y)
    return grey(ramp(half_width - np.abs(side), 0, 0.03), np.where(side > 0, 0.84, 1.0))


def banknote():
    dark, light = palette.shade(palette.CASH, 0.5), palette.tint(palette.CASH, 0.55)
    return painted(
        (dark, rectangle(-0.98, -0.6, 0.98, 0.6)),
        (light, rectangle(-0.89, -0.51, 0.89, 0.51)),
        (palette.CASH, rectangle(-0.77, -0.39, 0.77, 0.39)),
        (light, rosette(24, 0.3)),
        (dark, rosette(5, 0.22, 0.1)),
    )


def diamond():
    def outline(size):
        return [(x * size, y * size) for x, y in [(-0.55, 0.75), (0.55, 0.75), (1, 0.2), (0, -0.92), (-1, 0.2)]]

    top_left, top_right, right, tip, left = outline(0.87)
    inner_left, inner_right = (-0.36, left[1]), (0.36, left[1])
    return painted(
        (palette.shade(palette.BLUE, 0.4), outline(0.99)),
        (palette.DIAMOND, outline(0.87)),
        (palette.tint(palette.DIAMOND, 0.45), [left, top_left, top_right, right]),
        (palette.tint(palette.DIAMOND, 0.85), [inner_left, (0, top_left[1]), inner_right]),
        (palette.mix(palette.DIAMOND, palette.BLUE, 0.6), [inner_right, right, tip]),
        (palette.mix(palette.DIAMOND, palette.BLUE, 0.25), [left, inner_left, tip]),
    )


def pictures():
    zigzag = [(-7, 8), (7, 8), (7, 4), (-1, -4), (7, -4), (7, -8), (-7, -8), (-7, -4), (1, 4), (-7, 4)]
    arrow = [(0, 0.95), (0.85, 0), (0.36, 0), (0.36, -0.9), (-0.36, -0.9), (-0.36, 0), (-0.85, 0)]
    return {
        "glow": grey(ramp(RADIUS, 1, 0) ** 1.4),
        "dot": grey(ramp(RADIUS, 0.95, 0.75)),
        "ring": grey(ramp(RADIUS, 0.99, 0.93) * (0.75 * ramp(RADIUS, 0.8, 0.9) + 0.25 * ramp(RADIUS, 0.45, 0.9))),
        "flash": flash(),
        "twinkle": grey(ramp(np.abs(X) ** 0.55 + np.abs(Y) ** 0.55, 1, 0.8) + 0.35 * ramp(RADIUS, 0.7, 0)),
        "streak": grey(ramp(np.abs(X) / np.maximum(1 - Y * Y, 1e-3), 1, 0.3)),
        "beam": grey(ramp(np.abs(X), 1, 0) * ramp(Y, 1, -0.6) * ramp(Y, -1, -0.85)),
        "flame": teardrop(0.4).transpose(Image.FLIP_TOP_BOTTOM),
        "drop": teardrop(0.08),
        **{f"puff{i}": cloud(i, 0.025) for i in (1, 2, 3)},
        **{f"smoke{i}": cloud(10 + i, 0.12) for i in (1, 2)},
        **{f"arc{i}": lightning(i) for i in (1, 2)},
        "chunk1": chunk([(-0.9, -0.2), (-0.3, 0.85), (0.7, 0.6), (0.9, -0.4), (-0.1, -0.9)], (-0.1, 0.15)),
        "chunk2": chunk([(-0.8, -0.7), (-0.2, 0.95), (0.85, 0.1), (0.3, -0.6)], (0.1, 0.1)),
        "screw": screw(),
        "nut": holed(rosette(6, 0.95)),
        "gear": gear(),
        "star": painted(("#dcdcdc", rosette(5, 0.98, 0.52)), ("#ffffff", rosette(5, 0.76, 0.38))),
        "paper": painted(("#ffffff", rectangle(-0.9, -0.55, 0.9, 0.55))),
        "arrow": painted(("#ffffff", arrow)),
        "sleep": painted(("#ffffff", [(x / 9, y / 9) for x, y in zigzag])),
        "leaf": leaf(0),
        "feather": leaf(0.3),
        "cash": banknote(),
        "diamond": diamond(),
    }


def build():
    named = pictures()
    side = CELL - 2 * MARGIN
    atlas = Image.new("RGBA", (COLUMNS * CELL, math.ceil(len(named) / COLUMNS) * CELL))
    sprites = {}
    for index, (name, picture) in enumerate(named.items()):
        corner = (index % COLUMNS * CELL + MARGIN, index // COLUMNS * CELL + MARGIN)
        atlas.paste(picture.resize((side, side), Image.BOX), corner)
        sprites[name] = {"rect": [*corner, side, side]}
    atlas.save(asset_file(ATLAS, "png"), optimize=True)
    write_json(ATLAS, {"pixelsPerUnit": side, "sprites": sprites})

    tread = 0.72 + 0.28 * ramp(np.abs((Y + np.abs(X) * 0.5) % 1 - 0.5), 0.15, 0.25)
    grey(tread * ramp(np.abs(X), 1, 0.7)).resize((32, 32), Image.BOX).save(asset_file("Effect/TireTrace/Tread", "png"))
