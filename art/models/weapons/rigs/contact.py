"""The weapons that work by themselves. Each grows as it attacks, so that it reads from the battle camera."""

from kit.animation import ANY_STATE, clip, go, layer, move, scale, spin, turn
from tables.weapons import ROWS as TABLE

from ..side import SPRING_LENGTH
from .parts import STILL, area, flashes, hold, loop, no_area, prop, pulses, switch, weapon

SHOW_SECONDS = 1.6


def plough():
    weapon("Plough", dict(hit="bumper_hit"), add={"": [area(1.8, 1.2, at=(0, 0.4, 0.8))]})


def _grinder(name, sound, blades, slide, growth, width, reach):
    """`blades` are the nodes that spin, each with its axis. The attack area slides out with "Arm"."""

    def spinning(seconds, turns):
        return [spin(blade, [360 * turns * part for part in axis], seconds) for blade, axis in blades.items()]

    def cutting(seconds):
        out = [hold(move, "Arm", (0, 0, slide)), *(hold(scale, blade, growth) for blade in blades)]
        return [*out, *spinning(seconds, seconds * 5)]

    edge = (0, 0.35, reach - slide - 0.9)
    states = {
        "rest": loop(2, *spinning(2, 1)),
        "cut": loop(1, *cutting(1)),
        "show": clip(SHOW_SECONDS, *cutting(SHOW_SECONDS), flashes("Demo", (0.2, 0.65, 1.1), 0.42)),
    }
    parts = [area(width, reach - slide, edge, -slide), prop("Demo", "ITO/SawSparks", position=edge)]
    weapon(name, dict(hit=sound), states, switch("rest", "cut"), add={"Arm": parts})


def grinders():
    _grinder("BuzzSaw", "saw_hit", {"BladeL": (0, 1, 0), "BladeR": (0, -1, 0)}, 0.4, 1.7, 3, 2.2)
    _grinder("SideSaw", "saw_hit", {"Blade": (0, 1, 0)}, 0.65, 1.65, 2.2, 2.5)
    _grinder("Drill", "drill_hit", {"Bit": (0, 0, 1)}, 0.2, 1.7, 2, 2.9)


def _kicks(node, times, depth, seconds):
    return pulses(move, node, times, STILL, (seconds * 0.2, (0, 0, -depth), "OutQuad"), (seconds * 0.95, STILL))


def _guns(name, sound, ready, barrels, firing, width, reach):
    """Two layers: the guns come out as the zone wakes them, and kick while a car is in their field of fire."""
    beat = TABLE[name]["CD"]
    shots = [beat * number for number in range(2, 7)]
    demos = {f"FirePos0{n}": [prop(f"Demo{n}", f"ITO/{TABLE[name]['FireEffect']}")] for n in range(1, len(barrels) + 1)}
    show = [flashes(demo["name"], shots, beat * 0.8) for [demo] in demos.values()]
    show += [_kicks(barrel, shots, 0.2, beat) for barrel in barrels]
    states = {"rest": clip(1), "ready": clip(1, *ready), "show": clip(SHOW_SECONDS, *ready, *show)}
    fire = {"idle": clip(1), "fire": loop(beat, *firing, *(_kicks(barrel, [0], 0.2, beat) for barrel in barrels))}
    layers = [layer("Fire", fire, switch("idle", "fire", blend=0.03), weight=1)]
    weapon(name, dict(hit=sound), states, switch("rest", "ready", "ready"), layers, {"": [area(width, reach)], **demos})


def twin_guns():
    ready = [hold(scale, f"Gun{side}", 1.4) for side in "LR"]
    ready += [hold(move, f"Gun{side}", (x, 0.15, 0.1)) for side, x in (("L", -0.2), ("R", 0.2))]
    barrels = ["BarrelsL", "BarrelsR"]
    whirl = [spin(node, (0, 0, 270), TABLE["TwinGuns"]["CD"]) for node in barrels]
    _guns("TwinGuns", "guns_hit", ready, barrels, whirl, 2.2, 11)


def blaster():
    ready = [hold(scale, "Guns", 1.4), hold(move, "Guns", (0, 0.1, 0.15))]
    _guns("Blaster", "blaster_hit", ready, ["Barrel1", "Barrel2", "Barrel3"], [], 1.4, 6.5)


def glove():
    """At full stretch the check point is beyond the middle of a car that only just touches the attack area."""
    # Seconds, how far the fist has moved, its size and the ease.
    beats = [(0.05, -0.2, 1.2, "OutQuad"), (0.14, 2, 2, "OutQuad"), (0.28, 2, 2, "Linear"), (0.55, 0, 1, "InOutCubic")]

    def punches(*times):
        stretch = [(time, (size, size, 1 + out / SPRING_LENGTH), ease) for time, out, size, ease in beats]
        return [
            pulses(move, "Fist", times, STILL, *((time, (0, 0, out), ease) for time, out, _, ease in beats)),
            pulses(scale, "Fist", times, 1, *((time, size, ease) for time, _, size, ease in beats)),
            pulses(scale, "Spring", times, 1, *stretch),
        ]

    show = clip(SHOW_SECONDS, *punches(0.1, 0.8), flashes("Demo", (0.23, 0.93), 0.5))
    states = {"rest": clip(1), "punch": clip(0.55, *punches(0)), "show": show}
    moves = [go(ANY_STATE, "punch", on="attackOn", blend=0), go("punch", "rest", blend=0)]
    parts = [area(1.2, 2.8), prop("Demo", "ITO/HitPunch", position=(0, 0.2, 4), scale=0.6)]
    weapon("Glove", dict(hit="ram_hit"), states, moves, add={"": parts})


def axe():
    """While the blade is down its check point runs along the road, so that a blow on a bonnet or a boot counts."""
    raised, wound_up, down = (-8, 0, 0), (-24, 0, 0), (68, 0, 0)
    held = [hold(scale, "Arm", 1.7), hold(move, "Head", (0, 0.6, 0))]

    def chops(*times):
        swing = [(0.08, wound_up, "OutQuad"), (0.17, down, "InQuad"), (0.31, down), (0.5, raised)]
        sweep = [(0.17, STILL), (0.2, (-0.9, 0, 0), "Linear"), (0.31, (0.9, 0, 0), "Linear"), (0.35, STILL)]
        return [*held, pulses(turn, "Arm", times, raised, *swing), pulses(move, "CheckPoint", times, STILL, *sweep)]

    states = {
        "rest": clip(1),
        "ready": clip(1, *held, hold(turn, "Arm", raised)),
        "chop": clip(0.5, *chops(0)),
        "show": clip(SHOW_SECONDS, *chops(0.25, 0.9), flashes("Demo", (0.42, 1.07), 0.5)),
    }
    moves = [go(ANY_STATE, "chop", on="attackOn", blend=0.03), go("chop", "ready", blend=0)]
    parts = [area(1, 2.3), prop("Demo", "ITO/HitChop", position=(0, -0.3, 3.2), scale=0.6)]
    weapon("Axe", dict(hit="chop_hit"), states, moves + switch("rest", "ready", "ready"), add={"": parts})


def enemy_weapons():
    weapon("Club", dict(hit="club_hit"), add={"": [area(0.9, 1.7, start=0.5, height=0.9)]})
    weapon("Turret", dict(hit="turret_hit"), add={"": [no_area()]})


RIGS = [plough, grinders, twin_guns, blaster, glove, axe, enemy_weapons]
