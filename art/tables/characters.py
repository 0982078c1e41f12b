"""The figures that ride on cars and weapons."""

from models import fleet

from .cells import transform


def _figure(name, layer, hips, heading=0, scale=1):
    place = transform(hips, (0, heading, 0), scale)
    return dict(PrefabsName=f"Entities/Character/{name}", AniLayerName=layer, Trans=place)


ROWS = {f"{car.name}Driver": _figure(car.driver, "Drive", car.seat) for car in fleet.PLAYER_CARS + fleet.AI_CARS}
ROWS |= {
    # They jeer at the road behind, each turned a little toward his own side of it.
    f"{car.name}Passenger{number}": _figure("Rowdy", "Cheer", hips, 180 - 60 * hips[0])
    for car in fleet.AI_CARS
    for number, hips in enumerate(car.passengers, 1)
}
ROWS["Brute"] = _figure("Brute", "Fight", fleet.BRUTE_HIPS, scale=1.2)
ROWS["Gunner"] = _figure("Gunner", "Aim", (0, 0.12, -0.2))
