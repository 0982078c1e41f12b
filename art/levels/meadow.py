"""The meadow: where the player learns to drive, to fight and to mind the traps."""

from .kit import LEFT, RIGHT, Level, across, put, slalom, trail, wall

# fmt: off

LEVELS = [
    # Pull alongside and punch. Nothing here hits back.
    Level(
        "Meadow", 900, "scout | scout scout | scout <scout",
        trail("Cone", 110, 4, every=9, x=LEFT, to=-2),
        put("Birds", 140),
        put("HayBaleStack", 230, 3),
        put("BoostPad", 320),
        put("Deer", 450),
        put("WideRamp", 520),
        wall("Pumpkin", 590),
        put("Biplane", 620),
        across("CrateStack", 720, -4, 4),
        put("BoostLane", 800),
    ),
    # The first trap, and the first car with a club.
    Level(
        "Meadow", 1000, "scout scout | brawler scout | scout <brawler",
        put("Puddle", 110, RIGHT),
        put("Lesson", 215),
        put("Saw", 235, 3),
        put("Balloon", 340),
        slalom("Saw", 380, 3, every=60),
        put("Health", 560, LEFT),
        put("Hump", 630),
        put("Cow", 740, mirrored=True),
        slalom("Mud", 800, 2, every=40),
        put("BarrelStack", 920),
        task="beat3",
    ),
    # Over the river, and between the farm traffic.
    Level(
        "Meadow", 1100, "scout brawler | scout* <scout brawler | brawler <brawler*",
        put("BoostPad", 120, LEFT),
        put("Gap", 220),
        put("Skill", 290),
        put("Harvester", 420),
        put("Plateau", 520, 4),
        put("KeepLeft", 660),
        put("SteamTrain", 820, mirrored=True),
        put("Cliff", 930, LEFT),
        across("BoostPad", 1000, LEFT, RIGHT),
        task="accelerate2",
    ),
]
