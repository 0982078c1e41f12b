"""The figures' one animator. A figure's table row chooses the layer that plays."""

from kit.animation import ANY_STATE, clip, go, layer, move, turn, write_animator

from .body import HEAD, LEFT_ARM, LEFT_LEG, PELVIS, RIGHT_ARM, RIGHT_LEG

REST = (0, 0, 0)
SWING_SECONDS = 1.1  # a little over the club's cool-down, so that every swing can hit
SWINGS = 3


def _sway(bone, seconds, first, second):
    return turn(bone, (0, first), (seconds / 2, second), (seconds, first))


def _drive():
    """He leans with the road and glances at both flanks."""
    glances = [(0, REST), (1, REST), (1.3, (0, 50, 0)), (1.8, (0, 50, 0)), (2.1, REST), (3, REST), (3.3, (0, -50, 0))]
    glances += [(3.7, (0, -50, 0)), (4, REST)]
    return clip(4, turn(HEAD, *glances), _sway(PELVIS, 4, (0, 0, 4), (3, 0, -4)), loop=True)


def _cheer():
    hop = move(PELVIS, (0, REST), (0.3, (0, 0.18, 0), "OutQuad"), (0.6, REST, "InQuad"))
    return clip(0.6, hop, _sway(LEFT_ARM, 0.6, 30, -20), _sway(RIGHT_ARM, 0.6, -30, 20), loop=True)


def _aim():
    return clip(0.8, _sway(PELVIS, 0.8, REST, (7, 0, 0)), _sway(HEAD, 0.8, (0, 0, 5), (0, 0, -5)), loop=True)


def _fight():
    """He strikes toward +x; the club mirrors him when its target is on the left."""

    def swings(bone, wound_up, struck):
        keys = [(0, 0)]
        for start in (SWING_SECONDS * number for number in range(SWINGS)):
            keys += [(start + 0.3, wound_up), (start + 0.48, struck, "InQuad"), (start + 0.62, struck)]
            keys += [(start + SWING_SECONDS, 0)]
        return turn(bone, *keys)

    planted_feet = [swings(leg, -12, 28) for leg in (LEFT_LEG, RIGHT_LEG)]
    states = {
        "threaten": clip(1, _sway(RIGHT_ARM, 1, (12, 0, 10), (-12, 0, -10)), loop=True),
        "swing": clip(SWING_SECONDS * SWINGS, swings(RIGHT_ARM, 40, -68), swings(PELVIS, 12, -28), *planted_feet),
    }
    return layer("Fight", states, [go(ANY_STATE, "swing", on="attackOn"), go("swing", "threaten")])


def write_figure_animator():
    loops = {"Drive": _drive(), "Cheer": _cheer(), "Aim": _aim()}
    layers = [layer(name, {"loop": motion}) for name, motion in loops.items()] + [_fight()]
    return write_animator("Animations/Figure", {"rest": clip(1)}, layers=layers)
