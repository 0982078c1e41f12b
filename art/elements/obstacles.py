"""Loose things that cost nothing to hit, and fly."""

from functools import partial

from .element import KINEMATIC, Element, impact, model, sphere

WOOD, METAL, SOFT = ("DustPuff", "club_hit"), ("HitPunch", "bumper_hit"), ("DustPuff", "slow_snow")
MASS = 14
TOSS = 14  # upward speed when a car hits it; with its drag, the car then passes underneath

# Name: width and height, and what a hit looks and sounds like.
THINGS = {
    "Cone": (1.2, 1.4, METAL),
    "Barrel": (1.4, 1.5, METAL),
    "Bin": (1.4, 1.6, METAL),
    "Urn": (1.6, 1.75, WOOD),
    "Pumpkin": (1.7, 1.65, SOFT),
    "Crate": (1.54, 1.56, WOOD),
    "IceBlock": (1.5, 1.5, SOFT),
    "HayBale": (2, 1.1, SOFT),
    "Barricade": (3.4, 1.9, WOOD),
    "BowlingPin": (1.2, 2.6, WOOD),
}
STACKED = ["Barrel", "Crate", "IceBlock", "HayBale"]


def _loose(hit, collider=None, **body):
    """Without a collider it gets a box around its model. The element makes it solid when it wakes."""
    collider = collider or {"BoxCollider": {"trigger": True}}
    body = {"mass": MASS, "drag": 1, "angularDrag": 0.4, "interpolate": True} | KINEMATIC | body
    return {"layer": "Sensor", "components": {"RigidBody": body} | collider | impact(*hit, toss=TOSS)}


def _obstacle(**keys):
    return {"components": {"MapElementObstacle": {}}, **keys}


def heap(name, places):
    loose = _loose(THINGS[name][2])
    return _obstacle(children=[{"name": name, "model": model(name), "position": at} | loose for at in places])


def _pyramid(width, height):
    return [[(i - (2 - row) / 2) * (width + 0.1), row * height, 0] for row in range(3) for i in range(3 - row)]


def tyres():
    """One body: a single tyre would go under the car."""
    stack = [{"name": "Tyre", "model": model("Tyre"), "position": [0.08 * (i % 2), 0.48 * i, 0]} for i in range(3)]
    return _obstacle(children=[{"name": "Tyres", "children": stack} | _loose(METAL)])


def beach_ball():
    ball = _loose(METAL, sphere(1.4, (0, 1.4, 0), trigger=True, bounce=1.4), mass=4)
    return _obstacle(children=[{"name": "Ball", "model": model("BeachBall")} | ball])


def snowman():
    """His parts are boxes that just stand on each other, though their balls overlap."""

    def part(width, low, high):
        shape = {"center": [0, (low + high) / 2, 0], "size": [width, high - low, width], "trigger": True}
        return _loose(SOFT, {"BoxCollider": shape})

    parts = {"Base": part(1.6, -0.8, 0.6), "Chest": part(1.3, -0.45, 0.55), "Head": part(1, -0.4, 0.8)}
    return _obstacle(model=model("Snowman"), nodes=parts)


def elements():
    for name, (width, height, _) in THINGS.items():
        yield Element(name, "Obstacle", partial(heap, name, [[0, 0, 0]]), (width, 1.5))
        if name in STACKED:
            size = (3 * width + 0.2, 1.5)
            yield Element(f"{name}Stack", "Obstacle", partial(heap, name, _pyramid(width, height)), size, count=3)
    pins = [[(i - row / 2) * 1.7, 0, 1.6 * (row - 2)] for row in range(3) for i in range(row + 1)]
    yield Element("BowlingPins", "Obstacle", partial(heap, "BowlingPin", pins), (4.6, 7), count=3)
    yield Element("Tyres", "Obstacle", tyres, (1.8, 1.8))
    yield Element("BeachBall", "Obstacle", beach_ball, (2.8, 2.8))
    yield Element("Snowman", "Obstacle", snowman, (1.9, 1.9))
