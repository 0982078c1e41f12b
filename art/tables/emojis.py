"""Where and how long an AI car's emoji shows."""

from models import fleet

from .cells import groups

ROWS = {
    car.name: dict(pos=groups((1.1, car.height + 2.6, 0)), scale=groups((1, 1, 1)), play=1, cd=2)
    for car in fleet.AI_CARS
}
