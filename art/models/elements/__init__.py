"""The models of the map elements (docs/element-models.md). Each module lists its own in `models()`."""

from kit.model import Node, export
from models.elements import animals, crossers, flyers, ground, obstacles, pickups, signs, traps

BUDGET = 1000  # triangles of the largest; all the elements in view share 3,000


def build():
    for module in (ground, signs, obstacles, traps, crossers, animals, flyers, pickups):
        for name, model in module.models().items():
            root = model if isinstance(model, Node) else Node(name, model)
            export(f"Models/Elements/{name}", root, getattr(module, "SHADE", (0, 1.2)), BUDGET)
