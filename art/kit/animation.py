"""Writes animators and skeleton clips (docs/motion.md).

    saw = write_animator("Animations/Weapons/Saw",
        {"rest": clip(1), "cut": clip(0.3, spin("Blade", (0, 360, 0), 0.3), loop=True)},
        [go("rest", "cut", on="attackOn"), go("cut", "rest", on="attackOff", blend=0.2)])
    template["components"]["Animator"] = saw

A key is (seconds, value) or (seconds, value, ease); the ease shapes the way *to* that key and is "InOutSine" unless
given. Moves, turns and scales are relative to the pose that the node has in its template.
"""

from kit.assets import write_json

ANY_STATE = "*"


def _track(node, property_name, keys):
    def key(time, value, ease="InOutSine"):
        return {"time": time, "value": value, "ease": ease}

    return {"node": node, "property": property_name, "keys": [key(*entry) for entry in keys]}


def _spread(keys):
    """Repeats each key's lone number on all three axes."""
    return [
        (time, [float(value)] * 3 if isinstance(value, (int, float)) else value, *ease) for time, value, *ease in keys
    ]


def _padded(keys):
    return [(time, [*value, 0][:3], *ease) for time, value, *ease in keys]


def move(node, *keys):
    """Offsets in the parent's space: (x, y, z), or (x, y) on the canvas."""
    return _track(node, "position", _padded(keys))


def turn(node, *keys):
    """Euler degrees about the node's own axes, which may go beyond 360. A lone number turns about z."""
    return _track(
        node,
        "rotation",
        [(time, (0, 0, value) if isinstance(value, (int, float)) else value, *ease) for time, value, *ease in keys],
    )


def spin(node, degrees, seconds):
    """An even turn, for a clip that loops."""
    return turn(node, (0, (0, 0, 0)), (seconds, degrees, "Linear"))


def scale(node, *keys):
    """Factors: one number or (x, y, z)."""
    return _track(node, "scale", _spread(keys))


def fade(node, *keys):
    """The alpha of the node's group or graphic."""
    return _track(node, "alpha", _spread(keys))


def show(node, *keys):
    """Switches the node on (True) and off (False)."""
    return _track(node, "active", _spread(keys))


def clip(seconds, *tracks, loop=False):
    """With no tracks it holds the template's pose. A clip that does not loop holds its last keys."""
    return {"length": seconds, "loop": loop, "tracks": list(tracks)}


def go(source, target, on=None, blend=0.1, after=None):
    """A transition, taken when the trigger `on` is set and `after` (a share of the source's clip) has played.

    With neither it is taken at the clip's end. The source may be ANY_STATE. `blend` is in seconds.
    """
    exit_time = after if after is not None else 0 if on else 1
    return {"from": source, "to": target, "trigger": on or "", "exitTime": exit_time, "duration": blend}


def layer(name, states, transitions=(), weight=0):
    """States map names to clips; the first is where it starts. The layer covers those below by its weight."""
    return {
        "name": name,
        "weight": weight,
        "states": [{"name": key, "clip": value} for key, value in states.items()],
        "transitions": list(transitions),
    }


def write_animator(resource_path, states, transitions=(), layers=()):
    """Writes a base layer and any further ones, and returns the fields of the Animator component."""
    write_json(resource_path, {"layers": [layer("Base", states, transitions, weight=1), *layers]})
    return {"controller": resource_path}


def write_skeleton(resource_path, clips, animation="", loop=True):
    """Writes named clips, and returns the fields of a SkeletonAnimation that starts with `animation`."""
    write_json(resource_path, {"clips": clips})
    return {"clips": resource_path, "animation": animation, "loop": loop}
