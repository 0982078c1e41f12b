"""Where the marker hangs over an AI car that drops diamonds."""

from models import fleet

from .cells import groups

ROWS = {
    car.name: dict(pos=groups((0, car.height + 2.5, 0)), scale=groups((1, 1, 1)))
    for car in fleet.AI_CARS
}
