"""What every weapon's template is put together from."""

from kit.animation import clip, go, show, write_animator
from kit.assets import write_json
from tables.weapons import ROWS

STILL = (0, 0, 0)
AREA_HEIGHT = 1.6


def weapon(name, sounds, states=None, moves=(), layers=(), add=None):
    """`add` maps a node of the model ("" is its root) to more children. A state "show" is played in the garage."""
    components = {"WeaponSoundEffect": {f"{kind.title()}Effect": key for kind, key in sounds.items()}}
    if states:
        rest = next(iter(states))
        shown = [go(rest, "show", on="show"), go("show", rest, blend=0.25)] if "show" in states else []
        components["Animator"] = write_animator(f"Animations/Weapons/{name}", states, [*moves, *shown], layers)

    add = dict(add or {"": [no_area()]})
    template = {"model": f"Models/Weapons/{name}", "components": components, "children": add.pop("", [])}
    if add:
        template["nodes"] = {node: {"children": children} for node, children in add.items()}
    write_json(ROWS[name]["PrefabsName"], template)


def area(width, reach, at=STILL, start=0, height=AREA_HEIGHT):
    """A trigger from `start` to `reach` along its parent's z. Some types show their hits at `at`."""
    centre = [-at[0], -at[1], (start + reach) / 2 - at[2]]
    box = {"center": centre, "size": [width, height, reach - start], "trigger": True}
    return {"name": "AttackArea", "layer": "MeleeWeapon", "position": at, "components": {"BoxCollider": box}}


def no_area():
    """For the types that are told their targets."""
    return {"name": "AttackArea"}


def switch(off, on, verb="attack", blend=0.12):
    """There and back, on the triggers <verb>On and <verb>Off."""
    return [go(off, on, on=f"{verb}On", blend=blend), go(on, off, on=f"{verb}Off", blend=2 * blend)]


def prop(name, effect, **pose):
    """An effect that stays off until a clip shows it."""
    return {"name": name, "template": f"Effect/{effect}", "active": False, **pose}


def flashes(node, times, seconds):
    """Starts a prop afresh at each of the times."""
    return show(node, (0, False), *(key for time in times for key in ((time, True), (time + seconds, False))))


def hold(track, node, value):
    return track(node, (0, value))


def pulses(track, node, times, rest, *keys):
    """At each of the times the node leaves `rest` and goes through the keys, whose own times count from there."""
    beats = [key for start in times for key in [(start, rest), *((start + time, *more) for time, *more in keys)]]
    return track(node, *beats)


def loop(seconds, *tracks):
    return clip(seconds, *tracks, loop=True)
