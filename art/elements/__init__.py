"""The templates of the map elements (docs/world.md), over the models of art/models/elements."""

from kit.assets import write_json

from . import crossings, ground, obstacles, set_pieces, traps

CATALOGUE = {
    element.name: element
    for module in (ground, obstacles, traps, crossings, set_pieces)
    for element in module.elements()
}


def build(names):
    for name in names or CATALOGUE:
        write_json(CATALOGUE[name].path, CATALOGUE[name].template())
    ground.write_jump_board()
