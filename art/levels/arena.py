"""The challenge: nine rounds in the arena."""

from .kit import RIGHT, Level, put, slalom

# fmt: off


def _round(trap, x, waves):
    """Each round is built about one trap."""
    return Level(
        "Arena", 1000, waves,
        put("Blimp", 60),
        put("BowlingPins", 110),
        slalom(trap, 200, 4, every=70, x=x),
        put("BeachBall", 480),
        put("WideRamp", 540),
        put("Tyres", 610, RIGHT),
        slalom(trap, 680, 4, every=60, x=-x),
        put("BoostLane", 930),
    )


LEVELS = [
    _round("Saw", 4, "scout scout | brawler scout"),
    _round("Spikes", 4, "scout brawler | sawyer <brawler"),
    _round("Mine", 3, "sawyer brawler | boxer <sawyer scout"),
    _round("Hammer", 0, "boxer sawyer | gunner <boxer"),
    _round("Roller", 4, "raider brawler | gunner <sawyer boxer"),
    _round("Spinner", 3.5, "raider boxer | gunner <raider sawyer"),
    _round("SlidingSaw", 0, "reaper sawyer | gunner <reaper raider"),
    _round("Crusher", 4, "reaper raider | warlord <boxer gunner"),
    _round("WreckingBall", 0, "reaper raider boxer | warlord <reaper warlord"),
]
