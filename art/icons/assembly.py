"""Puts a car together from its models, as the game does: wheels, figures and weapons."""

import numpy as np

from kit import studio
from tables import mounts


def placed(triangles, position, heading=0):
    sine, cosine = np.sin(np.radians(heading)), np.cos(np.radians(heading))
    turn = np.array([[cosine, 0, sine], [0, 1, 0], [-sine, 0, cosine]])
    return np.dstack([triangles[..., :3] @ turn.T + position, triangles[..., 3:6] @ turn.T, triangles[..., 6:]])


def assemble(car, weapons=()):
    """`weapons` are pairs of a mount's letter and a weapon's key."""
    parts = [studio.load(car.model), placed(studio.load(f"Models/Figures/{car.driver}"), car.seat)]
    for model, z, radius in zip(car.wheel_models, car.axles, car.radii):
        parts += [placed(studio.load(model), (side * car.track / 2, radius, z), 90 - side * 90) for side in (-1, 1)]
    parts += [placed(studio.load("Models/Figures/Rowdy"), hips, 180) for hips in car.passengers]
    for mount, weapon in weapons:
        parts.append(placed(studio.load(f"Models/Weapons/{weapon}"), *mounts.placement(car, mount, weapon)))
    return np.concatenate(parts)
