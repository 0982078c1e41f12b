"""The meadow: where the player learns to drive, to fight, and what on a road can hurt."""

from .kit import LEFT, RIGHT, Level, across, put, slalom, trail, wall

FIELDS = ["Farm", "Mill", "Avenue", "Farm", "Woods", "Mill"]
FOREST = ["Woods", "Avenue", "Woods", "Bridge", "Woods", "Mill"]
RIVERS = ["Mill", "Woods", "Bridge", "Avenue", "Farm"]

# fmt: off

LEVELS = [
    # Sunday Drive. Pull alongside and punch: nothing here hits back, and everything flies.
    Level(
        "Meadow", 900, "scout scout | scout <scout | scout <scout scout",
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
        scenery=FIELDS,
    ),
    # The Sawmill. The first trap, with a lesson, and the first car with a club to shove into it.
    Level(
        "Meadow", 950, "scout scout | brawler <scout | scout <brawler scout",
        put("CrateStack", 110, RIGHT),
        put("Lesson", 215),
        put("Saw", 235, 3),
        put("Balloon", 340),
        slalom("Saw", 380, 3, every=60),
        put("Health", 560, LEFT),
        put("Hump", 630),
        across("Saw", 740, -5.8, 5.8),
        across("CrateStack", 850, -5, 0, 5),
        task="beat3", scenery=FOREST,
    ),
    # After the Rain. Every patch of mud has a boost on its dry side.
    Level(
        "Meadow", 1100, "scout brawler | scout* <scout | brawler <brawler* | scout <scout scout",
        put("Puddle", 100, LEFT), put("BoostPad", 100, 4),
        put("Mud", 250, RIGHT), put("BoostPad", 250, -4),
        put("Cow", 380),
        put("Skill", 430),
        across("Puddle", 520, -4.7, 4.7),
        trail("Mud", 640, 3, every=14, x=-4.5), put("BoostLane", 654, 4),
        put("Saw", 800), put("Birds", 820),
        put("Mud", 900), across("BoostPad", 900, -5.6, 5.6),
        wall("HayBale", 1030),
        task="accelerate2",
    ),
    # Rock Garden. Boulders wreck whoever hits them, the other cars too.
    Level(
        "Meadow", 1000, "scout brawler | boxer <scout | scout* <brawler scout | boxer <scout*",
        trail("Cone", 160, 3, every=10, x=7, to=3), put("Cliff", 200, RIGHT),
        trail("Cone", 290, 3, every=10, x=-7, to=-3), put("Cliff", 330, LEFT),
        put("Deer", 430, mirrored=True),
        put("Plateau", 520, -4),
        across("Cliff", 660, -5.5, 5.5),
        put("Biplane", 690),
        trail("Cone", 800, 3, every=9), put("Cliff", 840),
        across("BarrelStack", 940, -4, 4),
        task="gem2", scenery=FOREST,
    ),
    # Pumpkin Fair. A bonus: rob the diamond truck among the stalls.
    Level(
        "Meadow", 1200, "dropper scout",
        wall("Pumpkin", 120),
        [put("Pumpkin", 220 + 8 * i, x) for i in range(4) for x in (-1.5 - 1.7 * i, 1.5 + 1.7 * i)],
        put("Balloon", 330),
        put("Skill", 380, 3),
        put("WideRamp", 470),
        across("HayBaleStack", 560, -4, 4),
        slalom("Pumpkin", 660, 8, every=12, x=3),
        put("Cow", 830),
        across("BarrelStack", 920, -5, 0, 5),
        put("Hump", 1010),
        wall("Pumpkin", 1120),
    ),
    # Three Rivers. The bridges are out: jump, and then keep to what is left of one.
    Level(
        "Meadow", 1100, "brawler scout | sawyer <scout | brawler <boxer* scout | sawyer <scout brawler",
        put("BoostPad", 150),
        put("Gap", 220),
        put("Birds", 260),
        put("HayBaleStack", 360, -4),
        put("Gap", 460),
        put("Health", 540, 3),
        trail("Cone", 620, 4, every=9, x=7, to=1), put("KeepLeft", 700),
        put("Saw", 810, -4),
        put("BoostLane", 900), put("Gap", 980),
        task="beat5", scenery=RIVERS,
    ),
    # Harvest Time. Harvesters crawl across the road: pick the side that they have left open.
    Level(
        "Meadow", 1100, "boxer scout | brawler <sawyer | scout* <boxer scout | sawyer <brawler scout",
        across("HayBaleStack", 110, -4, 4),
        put("Harvester", 260, meets=5.5),
        trail("HayBale", 340, 4, every=12, x=LEFT, to=RIGHT),
        put("Skill", 430, -3),
        put("Harvester", 540, meets=4.5, mirrored=True),
        put("Cow", 660),
        put("HayBaleStack", 700), put("Health", 730),
        put("Harvester", 860, meets=3),
        put("Mud", 950, LEFT),
        wall("HayBale", 1030),
        task="hitObstacle5", scenery=FIELDS,
    ),
    # The Runaway Bus. Beat the escort and stop the bus, over hill and dale.
    Level(
        "Meadow", 1200, "scout brawler | scout <scout <boxer | bus",
        trail("Hump", 120, 3, every=36),
        put("Biplane", 240),
        put("Plateau", 330, 4), put("BarrelStack", 330, -4),
        put("Ramp", 460, -3), across("Barrel", 478, -5, -3, -1),
        trail("Hump", 570, 2, every=36),
        put("Skill", 680),
        put("Plateau", 780, -4), put("Puddle", 780, 4),
        put("Deer", 900),
        put("WideRamp", 980),
        trail("Hump", 1080, 2, every=36),
    ),
    # Level Crossings. Each train cuts it finer than the one before, and a gunner comes up behind.
    Level(
        "Meadow", 1150, "sawyer scout | gunner <scout | brawler* <sawyer boxer | gunner <scout* scout",
        wall("Barricade", 130),
        put("SteamTrain", 260, tail=9),
        slalom("Saw", 350, 2, every=60),
        put("SteamTrain", 540, tail=5, mirrored=True),
        put("Health", 620, 4),
        put("Balloon", 700),
        across("CrateStack", 730, -4, 4),
        put("SteamTrain", 900, tail=2),
        put("Saw", 1000), put("BoostLane", 1070),
        task="gem2",
    ),
    # The County Cup. All that the meadow has taught, with its champion waiting at the end.
    Level(
        "Meadow", 1300, "boxer brawler | sawyer <scout scout | gunner <boxer* | champion <scout",
        put("BoostPad", 90),
        slalom("Saw", 220, 2, every=45),
        put("Cliff", 350),
        put("Gap", 460, ramps=[0]),
        put("Harvester", 620, meets=4, mirrored=True),
        put("Health", 690, 4), put("Skill", 690, -4),
        put("KeepRight", 780),
        put("Biplane", 820),
        put("SteamTrain", 980, tail=3),
        across("Saw", 1080, -5.8, 0),
        put("WideRamp", 1170), wall("Pumpkin", 1230),
        task="beat6", scenery=RIVERS,
    ),
]
