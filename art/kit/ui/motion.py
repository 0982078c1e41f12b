"""Endless idle movements, as the fields of a `TweenAnimation`. They run on real time, so a pause does not stop them."""


def _endless(kind, seconds, ease="InOutSine", loop="Yoyo", **target):
    return {"kind": kind, **target, "duration": seconds, "ease": ease, "loops": -1, "loopType": loop, "realTime": True}


def spin(seconds=12):
    """One turn clockwise."""
    return _endless("rotate", seconds, "Linear", "Restart", to=[0, 0, -360])


def pulse(factor=1.08, seconds=0.6):
    return _endless("scale", seconds, to=[factor, factor, 1])


def bob(height=14, seconds=1.1):
    return _endless("move", seconds, to=[0, height, 0])


def sway(degrees=10, seconds=0.9):
    return _endless("rotate", seconds, to=[0, 0, degrees])


def blink(alpha=0.35, seconds=0.7):
    return _endless("fade", seconds, alpha=alpha)
