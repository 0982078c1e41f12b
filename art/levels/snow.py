"""The snow: drifts, high passes, and the first traps that move."""

from .kit import LEFT, RIGHT, Level, across, put, slalom, trail, wall

SLOPES = ["Lift", "Forest", "Resort", "Lift", "Forest", "Lake"]
HEIGHTS = ["Pass", "Glacier", "Bridge", "Pass", "Forest", "Glacier"]
ICE = ["Lake", "Glacier", "Lake", "Forest", "Glacier"]

# fmt: off

LEVELS = [
    # Snowman Parade. A rest: bowl over the snowmen, but some of what is white is icicles.
    Level(
        "Snow", 1100, "scout boxer | scout <scout scout | brawler* <sawyer scout | boxer <scout scout",
        across("Snowman", 100, LEFT, 0, RIGHT),
        slalom("Snowman", 190, 5, every=18, x=3),
        put("Reindeer", 360),
        across("Snowman", 420, -5, 5), put("Icicles", 420),
        put("Drift", 510, RIGHT), put("Skill", 510, -3),
        across("Icicles", 620, -5, 5), put("Snowman", 620),
        put("Snowball", 740),
        trail("Snowman", 800, 4, every=15, x=-6, to=0), put("Icicles", 880, 3),
        wall("Snowman", 1010),
        task="hitObstacle8", scenery=SLOPES,
    ),
    # Giant Slalom. Gates of icicles from side to side, each with a boost in it, and a warlord's gang round you:
    # he leads the way, and his reaper and gunner ride on your tail.
    Level(
        "Snow", 1400, "boxer scout | warlord <reaper <gunner | sawyer <brawler* scout | raider <reaper scout",
        [(across("Icicles", 150 + 130 * i, x - 5, x + 5), put("BoostPad", 150 + 130 * i, x))
         for i, x in enumerate((-1.5, 1.5, -1.5, 1.5))],
        put("Helicopter", 560),
        put("WideRamp", 690),
        [(wall("Icicles", 820 + 75 * i, opening=3.5 * (-1) ** i, width=8)) for i in range(5)],
        put("Health", 1160, 3),
        put("BoostLane", 1230), put("WideRamp", 1300),
        task="accelerate4", scenery=SLOPES,
    ),
    # Log Rollers. Spiked drums roll to and fro, alone and then in pairs.
    Level(
        "Snow", 1200, "sawyer brawler | reaper <boxer | raider* <sawyer scout | gunner <reaper scout*",
        put("IceBlockStack", 100),
        slalom("Roller", 190, 3, every=70, x=4),
        put("PolarBear", 460),
        put("Roller", 520), across("Drift", 590, -4.7, 4.7),
        across("Roller", 690, -5.2, 5.2),
        put("Ramp", 790), put("Roller", 806),
        across("Roller", 930, -5.2, 0.5), across("Roller", 1030, -0.5, 5.2),
        put("Health", 1100, LEFT),
        task="gem2", scenery=["Forest", "Lake", "Forest", "Pass", "Forest"],
    ),
    # Plough Patrol. Snowploughs push their drifts across the road: the slow side is the safe one.
    Level(
        "Snow", 1200, "raider boxer | sawyer <brawler scout | gunner* <reaper | boxer <raider scout",
        put("Drift", 200, LEFT), put("Snowplough", 260, meets=3.5),
        across("IceBlockStack", 350, -4, 4),
        put("Drift", 440, RIGHT), put("Snowplough", 500, meets=3, mirrored=True),
        put("Health", 570, -4), put("Reindeer", 660, mirrored=True),
        slalom("Icicles", 690, 2, every=40, x=3),
        put("Snowplough", 860, meets=0),
        put("Skill", 920),
        put("Snowplough", 1060, meets=2.5), wall("Snowman", 1140),
        task="beat8",
    ),
    # The Ice Palace. A bonus: follow the diamond truck through wall after wall of ice.
    Level(
        "Snow", 1250, "dropper boxer",
        wall("IceBlock", 110),
        put("IceBlockStack", 220), across("IceBlockStack", 300, -5, 5),
        put("Skill", 380),
        put("PolarBear", 500, mirrored=True),
        put("Ramp", 560), put("IceBlockStack", 610),
        trail("IceBlock", 700, 6, every=10, x=-6, to=6),
        put("Helicopter", 780),
        across("IceBlockStack", 900, -5, 0, 5),
        put("Hump", 1010), wall("IceBlock", 1150),
        task="hitObstacle8", scenery=ICE,
    ),
    # Thin Ice. Spikes come up through the lake, to a beat: watch for their tips.
    Level(
        "Snow", 1200, "reaper scout | raider <sawyer | boxer <gunner* scout | reaper <sawyer brawler",
        put("Spikes", 150), across("Spikes", 230, -5.5, 5.5),
        trail("Spikes", 320, 4, every=25, x=-5.5, to=5.5),
        put("PolarBear", 500), across("Puddle", 540, -4.7, 4.7),
        trail("Spikes", 630, 4, every=25, x=5.5, to=-5.5),
        put("Skill", 770, 3),
        across("Spikes", 850, -5.5, -1), across("Spikes", 920, 1, 5.5), across("Spikes", 990, -2.2, 2.2),
        put("Health", 1060, -4), put("BoostLane", 1120),
        task="beat8", scenery=ICE,
    ),
    # The High Pass. Ledge after ledge, with room for two cars at most: the one on the outside falls.
    Level(
        "Snow", 1300, "boxer sawyer | boxer <raider scout | reaper* <boxer | sawyer <boxer scout* | raider <scout",
        put("KeepRight", 220),
        put("Snowball", 340),
        put("KeepLeft", 460),
        put("Helicopter", 500), put("Health", 560, -3),
        put("Narrow", 660),
        put("Icicles", 760, 4), put("Snowball", 820, mirrored=True),
        put("KeepLeft", 940), put("KeepRight", 1060),
        put("Gap", 1180),
        task="gem2", scenery=HEIGHTS,
    ),
    # The Ski Bus. Chase it down the jumping hill: every ramp clears something nasty.
    Level(
        "Snow", 1350, "scout sawyer | brawler <boxer scout | bus",
        put("WideRamp", 120), wall("Snowman", 180),
        put("Ramp", 280, -4), put("Icicles", 294, -4), put("Drift", 286, 4),
        put("Ramp", 420, 4), put("Icicles", 434, 4), put("Drift", 426, -4),
        put("Reindeer", 560), put("Skill", 600),
        put("BoostPad", 680), put("WideRamp", 730), wall("Icicles", 746),
        put("Plateau", 900), put("Birds", 940),
        across("Ramp", 1060, -5, 5), put("Drift", 1075),
        put("WideRamp", 1220),
        scenery=SLOPES,
    ),
    # Avalanche. Snowballs thunder across, and what they have brought down lies all over the road.
    Level(
        "Snow", 1300, "sawyer reaper | gunner <raider | boxer* <sawyer brawler | warlord <reaper scout",
        put("Snowball", 180), put("Cliff", 240, 4), put("Drift", 240, -4),
        put("Snowball", 380, mirrored=True), put("Cliff", 440, -4), trail("IceBlock", 420, 3, every=10, x=4),
        put("Health", 530),
        put("Snowball", 620), put("Cliff", 690), across("Icicles", 760, -5.5, 5.5),
        put("CargoPlane", 860),
        put("Snowball", 940, mirrored=True), put("Cliff", 1000, 3), put("Cliff", 1080, -3),
        across("IceBlockStack", 1200, -5, 0, 5),
        task="beat8", scenery=HEIGHTS,
    ),
    # The Summit. Hammers swing over the last ridge, and a warlord holds it.
    Level(
        "Snow", 1350, "reaper boxer | raider <sawyer* scout | gunner <reaper | warlord* <boxer | champion",
        put("Hammer", 170),
        slalom("Roller", 270, 2, every=60),
        put("Narrow", 460),
        put("Hammer", 560, mirrored=True),
        put("Health", 630, 4), put("Skill", 630, -4),
        put("Snowplough", 780, meets=2),
        across("Spikes", 880, -2.2, 2.2),
        put("Helicopter", 900), put("Gap", 1020, ramps=[-4.5, 4.5]),
        slalom("Hammer", 1140, 2, every=70, x=0),
        task="gem2", scenery=HEIGHTS,
    ),
]
