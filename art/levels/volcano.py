"""The volcano: everything at once."""

from .kit import LEFT, RIGHT, Level, across, put, slalom

# fmt: off

LEVELS = [
    # Into the forge.
    Level(
        "Volcano", 1300, "raider boxer | reaper <raider gunner | warlord <reaper",
        slalom("FireVent", 130, 3, every=40),
        put("Dragon", 230),
        put("Narrow", 380),
        across("Crusher", 480, -4, 4),
        put("Meteor", 620),
        put("Tar", 660, LEFT),
        put("Gap", 780, ramps=[LEFT, RIGHT]),
        put("Health", 850),
        put("OreTrain", 980),
        put("Salamander", 1090),
        put("DarkTank", 1220, mirrored=True),
        task="beat5",
    ),
]
