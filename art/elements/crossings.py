"""What crosses the road, toward +x. A level mirrors the element to send it the other way."""

from functools import partial

from kit.animation import clip, go, move, spin, turn

from .element import ROAD_WIDTH, Element, animator, blink, box, impact, looping, model, warning_sign, zone

FACING_RIGHT = [0, 90, 0]
TRAIN_LENGTH = 29
TRAINS = ["SteamTrain", "Express", "OreTrain"]
TANKS = ["Tank", "DarkTank"]
WORKERS = {"Harvester": True, "Snowplough": False, "Steamroller": True}  # whether its tool turns
ANIMALS = ["Deer", "Cow", "Camel", "Reindeer", "PolarBear", "RobotDog", "Salamander"]

HERD = [(0, 0, 0), (-2.6, 0, 3), (-4, 0, -2.2)]
HERD_RUN_TIME = 1.9
STRIDE = 0.38  # seconds


def _deadly(name, node, collider):
    """The element makes the box a trap."""
    components = collider | impact("BlastLarge", "")
    return {"name": node, "model": model(name), "rotation": FACING_RIGHT, "components": components}


def railway(name):
    train = _deadly(name, "Train", box((2.6, 3.6, TRAIN_LENGTH - 0.6), (0, 2, 0)))
    if name == "SteamTrain":
        train["nodes"] = {"Smoke": {"children": [{"template": "Effect/ITO/FunnelSmoke"}]}}
    root = zone("MapElementRailway", Train="Train")
    root["components"] |= looping("Railway", 0.6, blink("LightA", 0.6), blink("LightB", 0.6, first=False))
    return root | {"model": model("Railway"), "children": [train, {"name": "RebornPos"}]}


def tank(name):
    rumble = move("Body", *[(0.1 * step, (0, 0.09 * (step % 2), 0)) for step in range(13)])
    if name in TANKS:
        work = [turn("Turret", (0, (0, 15, 0)), (0.6, (0, 55, 0)), (1.2, (0, 15, 0)))]
    else:
        work = [spin("Tool", (720, 0, 0), 1.2)] if WORKERS[name] else []
    states = {"waiting": clip(1), "driving": clip(1.2, rumble, *work, loop=True)}
    root = zone("MapElementTank", Tank="Tank", RunEffectTrack="tank_run")
    root["components"] |= animator(name, states, [go("waiting", "driving", "Go"), go("driving", "waiting", "Stop")])
    vehicle = _deadly(name, "Tank", box((4, 3, 6.2), (0, 1.7, 0.3)))
    return root | {"children": [vehicle, {"name": "RebornPos"}, *(warning_sign(x, -8) for x in (-8.8, 8.8))]}


def _gallop(animal, phase):
    def swing(part, degrees):
        ends = [(degrees * phase, 0, 0), (-degrees * phase, 0, 0)]
        return turn(f"{animal}/{part}", (0, ends[0]), (STRIDE / 2, ends[1]), (STRIDE, ends[0]))

    low, high = ((0, 0, 0), (0, 0.9, 0))[::phase]
    legs = [swing(f"Leg{end}{side}", degrees) for end, degrees in (("F", 50), ("R", -50)) for side in "LR"]
    return [*legs, swing("Body", 8), move(f"{animal}/Body", (0, low), (STRIDE / 2, high), (STRIDE, low))]


def herd(name):
    """They graze, bolt across, and graze again."""
    animals = [f"Animal{index + 1}" for index in range(len(HERD))]
    nods = [
        turn(f"{animal}/Head", (0, (0, 0, 0)), (0.6 + i / 3, (55, 0, 0)), (2, (0, 0, 0)))
        for i, animal in enumerate(animals)
    ]
    strides = [track for i, animal in enumerate(animals) for track in _gallop(animal, (-1) ** i)]
    states = {"grazing": clip(2, *nods, loop=True), "running": clip(STRIDE, *strides, loop=True)}
    transitions = [go("grazing", "running", "go"), go("running", "grazing", after=HERD_RUN_TIME / STRIDE)]
    members = [
        {"name": animal, "model": model(name), "position": list(at), "rotation": FACING_RIGHT, "scale": 1.2 - 0.15 * i}
        for i, (animal, at) in enumerate(zip(animals, HERD))
    ]
    root = zone("MapElementDeer", Deer="Herd")
    root["components"] |= animator("Herd", states, transitions)
    return root | {"children": [{"name": "Herd", "children": members}]}


def elements():
    for name in TRAINS:
        yield Element(name, "Railway", partial(railway, name), (ROAD_WIDTH, 7))
    for name in [*TANKS, *WORKERS]:
        yield Element(name, "Tank", partial(tank, name), (ROAD_WIDTH, 7))
    for name in ANIMALS:
        yield Element(name, "Deer", partial(herd, name))
