"""Pictures of models without a display or a graphics card, for icons and contact sheets."""

import numpy as np
from PIL import Image

from kit.assets import ASSETS
from kit.gltf import read_triangles

SUN = np.array([-0.4, 0.7, -0.6])  # toward the sun, as the camera sees it
SUN_COLOR = np.array([0.44, 0.41, 0.34])
SKY_COLOR = np.array([0.68, 0.71, 0.78])
BOUNCE_COLOR = np.array([0.54, 0.52, 0.6])
DISTANCE = 4  # of the camera, in radii of the model
OVERSAMPLING = 2


def load(resource_path, hidden=()):
    return read_triangles(ASSETS / f"{resource_path}.glb", hidden)


def photograph(triangles, size, yaw=145, pitch=25, margin=0.05):
    """A picture on a clear ground, filled by the model. Yaw 0 looks from behind and 180 from the front."""
    width, height = (side * OVERSAMPLING for side in size)
    view = _view(yaw, pitch)
    points = triangles[..., :3] @ view.T
    points -= (points.min(axis=(0, 1)) + points.max(axis=(0, 1))) / 2
    depth = points[..., 2] + DISTANCE * np.linalg.norm(points, axis=2).max()
    flat = points[..., :2] / depth[..., None] * [1, -1]
    low, high = flat.min(axis=(0, 1)), flat.max(axis=(0, 1))
    flat = (flat - (low + high) / 2) * ([width, height] / (high - low)).min() * (1 - 2 * margin)
    screen = np.dstack([flat + [width / 2, height / 2], 1 / depth])
    surface = np.dstack([triangles[..., 3:6] @ view.T, triangles[..., 6:]])

    picture, nearest = np.zeros((height, width, 4)), np.zeros((height, width))
    clear = triangles[:, 0, 9] < 0.99
    for layer in (~clear, clear):
        pixels = _rasterise(screen[layer], surface[layer], nearest)
        alpha = pixels[..., 6:7]
        picture = picture * (1 - alpha) + np.dstack([_lit(pixels) * alpha, alpha])
    image = Image.fromarray((picture.clip(0, 1) * 255).round().astype(np.uint8), "RGBa")
    return image.resize(size, Image.LANCZOS).convert("RGBA")


def _view(yaw, pitch):
    (sin_y, sin_p), (cos_y, cos_p) = np.sin(np.radians([yaw, pitch])), np.cos(np.radians([yaw, pitch]))
    forward, right = np.array([-sin_y * cos_p, -sin_p, cos_y * cos_p]), np.array([cos_y, 0, sin_y])
    return np.array([right, np.cross(forward, right), forward])


def _rasterise(screen, surface, nearest):
    """The surface values at every pixel where a triangle is nearer than `nearest`, which is brought up to date."""
    pixels = np.zeros((*nearest.shape, surface.shape[2]))
    for corners, values in zip(screen, surface):
        (ax, ay), (bx, by), (cx, cy) = corners[:, :2]
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        if area <= 1e-9:
            continue
        left, top = np.maximum(corners[:, :2].min(axis=0), 0).astype(int)
        right, bottom = np.minimum(corners[:, :2].max(axis=0) + 1, nearest.shape[::-1]).astype(int)
        y, x = np.mgrid[top:bottom, left:right] + 0.5
        first = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area
        second = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area
        weights = np.dstack([first, second, 1 - first - second])
        nearness, window = weights @ corners[:, 2], np.s_[top:bottom, left:right]
        seen = (weights.min(axis=2) >= -1e-6) & (nearness > nearest[window])
        nearest[window][seen] = nearness[seen]
        pixels[window][seen] = weights[seen] @ values
    return pixels


def _lit(pixels):
    normal = pixels[..., :3] / np.maximum(np.linalg.norm(pixels[..., :3], axis=2, keepdims=True), 1e-9)
    sun = SUN / np.linalg.norm(SUN)
    halfway = (sun + [0, 0, -1]) / np.linalg.norm(sun + [0, 0, -1])
    light = BOUNCE_COLOR + (SKY_COLOR - BOUNCE_COLOR) * (normal[..., 1:2] + 1) / 2
    light += SUN_COLOR * (normal @ sun).clip(0)[..., None]
    gloss = 0.16 * (normal @ halfway).clip(0)[..., None] ** 30
    return np.where(pixels[..., 7:] > 0.5, pixels[..., 3:6], pixels[..., 3:6] * light + gloss).clip(0, 1)
