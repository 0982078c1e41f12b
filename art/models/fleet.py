"""The measurements of every car, which its model, its template and its table rows all share.

A car's origin is on the road under its middle. This module needs no Blender, so that the tables can read it.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Layout:
    name: str  # of its model and its template
    driver: str  # a figure
    seat: tuple  # the driver's hips
    roof: tuple  # y and z of the top mount
    exhaust: tuple  # the mouth of the right-hand pipe
    nose: float = 2.05  # z of the front mount
    tail: float = -2.05  # z of the rear mount
    flank: float = 0.85  # x of the right mount
    mount_height: float = 0.6  # of the front, rear and side mounts
    height: float = 1.5  # of the collider
    axles: tuple = (1.3, -1.25)  # z, front and rear
    radii: tuple = (0.44, 0.44)  # of the wheels, front and rear
    track: float = 1.76  # between the left and right hubs
    passengers: tuple = ()  # the hips of each

    @property
    def template(self):
        return f"Entities/Car/{self.name}"

    @property
    def model(self):
        return f"Models/Cars/{self.name}"

    @property
    def wheel_models(self):
        """Front and rear."""
        front = f"Models/Wheels/{self.name}"
        return front, front if self.radii[0] == self.radii[1] else f"{front}Rear"


BUGGY = Layout(
    "Buggy", "Racer", (-0.33, 0.88, 0.22), (1.38, -1.12), (0.4, 1.2, -2.15), 1.95, -1.9, 0.8, radii=(0.42, 0.5)
)
PICKUP = Layout("Pickup", "Rancher", (-0.34, 1.06, 0.16), (1.46, -1.3), (0.78, 1.88, -0.75), radii=(0.47, 0.47))
MUSCLE = Layout(
    "Muscle", "Rocker", (-0.36, 0.86, 0.02), (1.33, -1.25), (0.74, 0.48, -2.25), 2.15, -2.1, radii=(0.42, 0.47)
)
PATROL = Layout("Patrol", "Officer", (-0.3, 0.76, 0.02), (1.94, -0.62), (0.72, 0.42, -2.2), 2.15, -2.1)
SUNDAE = Layout("Sundae", "Vendor", (-0.36, 0.9, 0.62), (2.16, 0.35), (0.72, 0.42, -2.1), 2.0, -1.95, 0.9, height=1.9)
MONSTER = Layout(
    "Monster",
    "Stuntman",
    (-0.33, 1.4, 0.22),
    (1.78, -1.15),
    (0.55, 1.9, -2.0),
    1.9,
    -1.9,
    0.7,
    0.68,
    height=1.8,
    radii=(0.56, 0.56),
    track=1.8,
)
HOT_ROD = Layout(
    "HotRod",
    "Ace",
    (-0.32, 1.0, -0.06),
    (1.38, -1.35),
    (0.52, 1.0, -2.15),
    2.1,
    -1.95,
    0.78,
    axles=(1.5, -1.2),
    radii=(0.38, 0.54),
)
COMET = Layout("Comet", "Pilot", (0, 0.68, 0.42), (1.5, -1.15), (0.72, 1.22, -2.25), 2.2, -2.0, axles=(1.35, -1.3))

JALOPY = Layout("Jalopy", "Bandit", (0, 1.12, -0.15), (1.5, -0.9), (0.4, 1.3, -2.0), 1.9, -1.9, axles=(1.15, -1.15))
BRUISER = Layout("Bruiser", "Bandit", (0, 1.27, 0.35), (1.7, 0.4), (0.72, 1.95, -0.3), radii=(0.47, 0.47))
SHARK = Layout("Shark", "Bandit", (0, 0.8, 0.05), (1.2, -1.0), (0.4, 0.7, -2.2), 2.2, radii=(0.42, 0.48))
IRONCLAD = Layout("Ironclad", "Bandit", (0, 1.05, 0.85), (1.62, -0.8), (0.6, 1, -2.2), flank=0.92, radii=(0.48, 0.48))
GEM_TRUCK = Layout(
    "GemTruck",
    "Bandit",
    (0, 1.5, 1.2),
    (1.9, 1.3),
    (0.7, 0.5, -2.4),
    2.35,
    -2.35,
    0.95,
    height=1.8,
    axles=(1.45, -1.4),
    radii=(0.48, 0.48),
)
BUS = Layout(
    "Bus",
    "Bandit",
    (0, 1.72, 1.0),
    (1.9, 0),
    (0.7, 0.5, -2.5),
    2.45,
    -2.45,
    0.95,
    height=1.9,
    axles=(1.6, -1.4),
    radii=(0.46, 0.46),
    passengers=tuple((x, 2.08, z) for z in (-1.75, -0.85, 0.05) for x in (-0.45, 0.45)),
)

PLAYER_CARS = [BUGGY, PICKUP, MUSCLE, PATROL, SUNDAE, MONSTER, HOT_ROD, COMET]  # in the garage's order
AI_CARS = [JALOPY, BRUISER, SHARK, IRONCLAD, GEM_TRUCK, BUS]

BRUTE_HIPS = (0, 1.72, -1.05)  # he stands in the back of the Bruiser


def car_key(layout):
    """The key of a car's row in the car table."""
    return f"H{PLAYER_CARS.index(layout) + 1:04}" if layout in PLAYER_CARS else layout.name
