"""What is only there to be looked at."""

from functools import partial

from kit.animation import move, spin, turn

from .element import KINEMATIC, Element, looping, model, sphere, zone

# From where the car is at the launch: down from above, past the car's left, over the road ahead and away.
# Both ends are too high to be seen.
FLYBY = [(-12, 45, -45), (-8, 12, 5), (-5, 7.5, 70), (5, 7.5, 135), (13, 11, 195), (45, 70, 270)]
FLYBY_TIME = 6.4
# The same from where the camera is, for what is hidden until then.
FLOCK_PATH = [(7, 12, -4), (5, 11, 50), (-3, 12, 120), (-11, 15, 190), (-50, 70, 260)]
BLIMP_PATH = [(-50, 19, 175), (60, 19, 200)]

ROLLERS = {"Boulder": 2.2, "Snowball": 2.2, "Tumbleweed": 1}  # the radius of its model
ROLLING_RADIUS = 2.2
# Name: its pieces, and how many trails of smoke it leaves.
WRECKS = {
    "CargoPlane": (["Nose", "Hull", "Tail", "WingL", "WingR", "EngineL", "EngineR"], 2),
    "Rocket": (["Nose", "Hull", "Tail", "Fin1", "Fin2", "Fin3"], 1),
    "Meteor": (["Core", *(f"Chunk{index + 1}" for index in range(6))], 1),
}


def _flap(seconds, degrees):
    return [
        turn(wing, (0, side * degrees), (seconds / 2, -side * degrees), (seconds, side * degrees))
        for wing, side in (("WingL", -1), ("WingR", 1))
    ]


# Name: the length of its loop, and the tracks.
FLYERS = {
    "Biplane": (0.15, spin("Propeller", (0, 0, 360), 0.15)),
    "Helicopter": (0.3, spin("Rotor", (0, 360, 0), 0.3)),
    "Saucer": (1, spin("Rotor", (0, 360, 0), 1)),
    "Dragon": (0.8, *_flap(0.8, 32)),
}


def _on_path(name, points, seconds, children):
    path = {"waypoints": [list(point) for point in points[1:]], "duration": seconds, "lookAhead": True}
    return {"name": name, "position": list(points[0]), "components": {"TweenPath": path}, "children": children}


def flyby(name):
    flyer = {"name": name, "model": model(name), "components": looping(name, *FLYERS[name])}
    return zone("MapElementPerformance") | {"children": [_on_path("path", FLYBY, FLYBY_TIME, [flyer])]}


def rolling(name):
    hop = move("Ball", (0, (0, 0, 0)), (0.3, (0, 1, 0), "OutQuad"), (0.6, (0, 0, 0), "InQuad"))
    ball = {
        "name": "Ball",
        "model": model(name),
        "position": [0, ROLLING_RADIUS, 0],
        "scale": ROLLING_RADIUS / ROLLERS[name],
    }
    body = {"name": "body", "components": looping(name, 0.6, spin("Ball", (0, 0, -360), 0.6), hop), "children": [ball]}
    return zone("MapElementPerformance") | {"children": [body]}


def balloon():
    return zone("MapElementPerformance") | {"children": [{"name": "body", "model": model("Balloon")}]}


def _appearing(points, seconds, children):
    shown = _on_path("Flight", points, seconds, children) | {"active": False}
    return {"components": {"MapElementAnimated": {"mRootNode": "Flight"}}, "children": [shown]}


def flock():
    bird = {
        "name": "Bird",
        "model": model("Bird"),
        "scale": 0.55,
        "components": looping("Bird", 0.36, *_flap(0.36, 40)),
    }
    return _appearing(FLOCK_PATH, 6.5, [bird | {"position": [1.9 * i, 0, -2.2 * abs(i)]} for i in range(-2, 3)])


def blimp():
    return _appearing(BLIMP_PATH, 9, [{"name": "Blimp", "model": model("Blimp")}])


def wreck(name):
    pieces, smokes = WRECKS[name]
    body = {"RigidBody": {"mass": 13, "drag": 0.2} | KINEMATIC}
    nodes = {piece: {"layer": "ExplosionStuffs", "components": body | {"BoxCollider": {}}} for piece in pieces}
    nodes["Actor"] = {"layer": "ExplosionStuffs", "components": body | sphere(0.5)}
    root = zone("MapElementPhysicActor", mTrans="Actor", Smokes=[f"Smoke{index + 1}" for index in range(smokes)])
    return root | {"model": model(name), "nodes": nodes}


def elements():
    for name in FLYERS:
        yield Element(name, "Performance", partial(flyby, name), motion="flies")
    for name in ROLLERS:
        yield Element(name, "Performance", partial(rolling, name), motion="rolls")
    yield Element("Balloon", "Performance", balloon, motion="rises")
    yield Element("Birds", "Animated", flock)
    yield Element("Blimp", "Animated", blimp)
    for name in WRECKS:
        yield Element(name, "PhysicActor", partial(wreck, name))
