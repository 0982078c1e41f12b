"""Lays pictures out on one sheet."""

import numpy as np
from PIL import Image
from scipy import ndimage

MARGIN = 3  # pixels round each picture, filled with copies of its edge so that filtering never reads a neighbour
BLEED = 4  # pixels by which colour runs on under the transparency
WIDTHS = (256, 512, 1024, 2048)


def bled(picture):
    """Gives clear pixels near the drawing its colour, or a filter would mix black into its edge."""
    pixels = np.array(picture.convert("RGBA"))
    distance, (rows, columns) = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_indices=True)
    pixels[..., :3] = np.where((distance <= BLEED)[..., None], pixels[rows, columns, :3], 0)
    return Image.fromarray(pixels)


def pack(pictures):
    """The sheet, and for each name its [x, y, width, height] from the top left."""
    order = sorted(pictures, key=lambda name: (-pictures[name].height, -pictures[name].width, name))
    sizes = [(pictures[name].width + 2 * MARGIN, pictures[name].height + 2 * MARGIN) for name in order]
    area, widest = sum(across * down for across, down in sizes), max(across for across, _ in sizes)
    width = next((side for side in WIDTHS if side >= widest and side * side >= area), WIDTHS[-1])
    corners, height = _drop(sizes, width)

    sheet, rects = Image.new("RGBA", (width, height + -height % 16)), {}
    for name, (x, y) in zip(order, corners):
        framed = np.pad(np.array(bled(pictures[name])), ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(framed), (x, y))
        rects[name] = [x + MARGIN, y + MARGIN, *pictures[name].size]
    return sheet, rects


def _drop(sizes, width):
    """Puts each box where the skyline of those before it is lowest."""
    skyline, corners = np.zeros(width, int), []
    for across, down in sizes:
        floors = np.lib.stride_tricks.sliding_window_view(skyline, across).max(axis=1)
        x = int(floors.argmin())
        corners.append((x, int(floors[x])))
        skyline[x : x + across] = floors[x] + down
    return corners, int(skyline.max())
