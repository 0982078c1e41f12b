"""The templates of the map elements (docs/world.md), over the models of art/models/elements."""

from kit.assets import write_json

from . import crossings, ground, obstacles, set_pieces, traps

ENLARGED = {"Saw": 1.4, "Mine": 1.25, "PowderKeg": 1.35, "Cactus": 1.25, "Icicles": 1.2, "Cone": 1.35}

CATALOGUE = {
    element.name: element.enlarged(ENLARGED.get(element.name, 1))
    for module in (ground, obstacles, traps, crossings, set_pieces)
    for element in module.elements()
}


def build(names):
    for name in names or CATALOGUE:
        write_json(CATALOGUE[name].path, CATALOGUE[name].template())
    ground.write_jump_board()
