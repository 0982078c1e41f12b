"""Where the health bar hangs over an AI car."""

from models import fleet

from .cells import groups

ROWS = {
    car.name: dict(pos=groups((0, car.height + 1.7, 0)), scale=groups((1, 1, 1)))
    for car in fleet.AI_CARS
}
