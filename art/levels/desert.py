"""The desert: things that sting and things that blow up, and an army on manoeuvres."""

from .kit import LEFT, Level, across, put, slalom, trail, wall

DUNES = ["Flats", "Bones", "Flats", "Arch", "Oilfield", "Bones"]
GORGE = ["Canyon", "Arch", "Canyon", "Bridge", "Bones", "Canyon"]
FRONTIER = ["Oilfield", "Town", "Flats", "Oilfield", "Bones"]

# fmt: off

LEVELS = [
    # Cactus Country. An easy start: a forest of thorns that thickens as it goes.
    Level(
        "Desert", 1050, "scout brawler | scout <boxer scout | sawyer* <scout | brawler <scout scout",
        wall("Urn", 100),
        put("Cactus", 180, 4), put("Cactus", 250, -3),
        put("Tumbleweed", 340),
        across("Cactus", 420, -6, 2), across("Cactus", 480, -2, 6),
        put("Camel", 590),
        put("Skill", 620), put("BarrelStack", 650, 3),
        wall("Cactus", 700, opening=3, width=7), wall("Cactus", 780, opening=-3, width=7),
        slalom("Cactus", 850, 3, every=35, x=2),
        across("Urn", 990, -6, -3, 0, 3, 6),
        task="hitObstacle3", scenery=DUNES,
    ),
    # The Dune Sea. Swell after swell, with soft sand in the hollows.
    Level(
        "Desert", 1150, "boxer scout | sawyer <brawler | scout* <sawyer scout | gunner <boxer scout*",
        [(put("Hump", z), put("Sand", z + 36, x)) for z, x in ((110, -4), (190, 4), (270, 0))],
        put("BoostPad", 370), put("WideRamp", 430), across("Cactus", 445, -5, 0, 5),
        put("Camel", 560, mirrored=True),
        put("Plateau", 620, -4), trail("Sand", 612, 2, every=14, x=4),
        put("BoostPad", 720, -4),
        trail("Hump", 830, 3, every=40),
        put("Cactus", 980), put("BoostLane", 1050, 4), put("Sand", 1050, -4),
        task="accelerate3", scenery=DUNES,
    ),
    # Powder Trail. Kegs line one kerb and then the other: pin the raiders against them.
    Level(
        "Desert", 1100, "raider scout | brawler <raider | boxer <scout sawyer* | raider <brawler scout",
        trail("PowderKeg", 150, 5, every=22, x=6),
        put("CargoPlane", 330),
        trail("PowderKeg", 370, 5, every=22, x=-6),
        put("BarrelStack", 530),
        trail("PowderKeg", 600, 4, every=25),
        put("Health", 740, LEFT),
        [across("PowderKeg", 820 + 30 * i, i - 6.5, 6.5 - i) for i in range(4)],
        put("PowderKeg", 990),
        task="beat6", scenery=FRONTIER,
    ),
    # Canyon Run. The walls close in, and boxers try to put you into them.
    Level(
        "Desert", 1200, "boxer brawler | boxer <sawyer | raider* <boxer scout | gunner <boxer scout*",
        slalom("Cliff", 170, 3, every=75, x=5),
        put("Boulder", 420),
        put("Narrow", 540),
        put("Health", 610),
        put("Cliff", 700),
        across("Cliff", 800, -5.5, 5.5),
        put("Boulder", 900, mirrored=True),
        slalom("Cliff", 980, 2, every=70, x=-3.5),
        wall("Urn", 1140),
        task="gem2", scenery=GORGE,
    ),
    # The Caravan. A bonus: the diamond truck crosses the bazaar, between camels and pottery.
    Level(
        "Desert", 1250, "dropper scout | scout",
        trail("Urn", 90, 6, every=10, x=-6, to=6),
        put("Camel", 240),
        trail("Urn", 300, 6, every=10, x=6, to=-6),
        put("Skill", 420, -3),
        put("Camel", 520, mirrored=True),
        across("Ramp", 600, -4, 4), wall("Urn", 660),
        put("Sand", 760), put("Camel", 880),
        across("CrateStack", 940, -5, 0, 5),
        put("Balloon", 1060), wall("Urn", 1160),
        scenery=FRONTIER,
    ),
    # The Minefield. One safe lane snakes through it, marked by a cone at each bend.
    Level(
        "Desert", 1150, "sawyer brawler | raider <scout scout | gunner* <boxer | sawyer <raider scout",
        wall("Barricade", 110),
        [(wall("Mine", 190 + 55 * i, opening=x, width=7), put("Cone", 190 + 55 * i, x))
         for i, x in enumerate((0, 3, 4.5, 1, -3))],
        put("Helicopter", 440),
        put("Health", 500, -3), put("WideRamp", 570), wall("Mine", 586),
        [(wall("Mine", 720 + 50 * i, opening=x, width=6.5), put("Cone", 720 + 50 * i, x))
         for i, x in enumerate((-4.5, -1, 3, -1, -4.5, 0))],
        put("BoostLane", 1060),
        task="hitObstacle5",
    ),
    # Manoeuvres. A column of tanks crosses from both sides, under the guns of its escort; a warlord brings up the rear.
    Level(
        "Desert", 1250,
        "raider scout | gunner <scout | gunner <brawler* | gunner <raider scout | warlord <gunner scout",
        put("Helicopter", 60),
        put("Tank", 220, meets=5),
        put("Tank", 380, meets=4, mirrored=True),
        across("Mine", 470, -6, 6), put("Skill", 470),
        put("Tank", 620, meets=0),
        put("CargoPlane", 760, mirrored=True), put("Health", 780, 3),
        put("Tank", 900, meets=3.5), put("Tank", 1020, meets=3.5, mirrored=True),
        across("BarrelStack", 1150, -5, 0, 5),
        task="beat6", scenery=DUNES,
    ),
    # The Stagecoach. Catch the bus on the salt flats, at a speed that the boosts never let drop.
    Level(
        "Desert", 1500, "brawler scout | sawyer <scout scout | bus",
        slalom("BoostPad", 100, 4, every=110, x=3),
        put("Tumbleweed", 540),
        put("BoostLane", 620), put("WideRamp", 700),
        put("Biplane", 760),
        put("Skill", 860, 3),
        slalom("BoostPad", 960, 3, every=120, x=-4),
        across("Cactus", 1060, -6, 6),
        put("Tumbleweed", 1300, mirrored=True), wall("Crate", 1400),
        task="accelerate4", scenery=["Flats", "Flats", "Bones", "Flats", "Arch"],
    ),
    # Ramp or Ruin. Three chasms, each with a narrow ramp somewhere else, and kegs where it is not.
    Level(
        "Desert", 1200, "sawyer boxer | raider <brawler | sawyer* <boxer scout | raider <gunner scout*",
        put("Ramp", 110),
        put("PowderKeg", 225), put("Gap", 260, ramps=[-4.5, 4.5]),
        slalom("Cactus", 370, 2, every=45),
        put("PowderKeg", 500, -4), put("Gap", 540, ramps=[3.5]),
        put("Health", 640, -3), put("Camel", 720),
        put("PowderKeg", 780, 4), put("Gap", 820, ramps=[-3.5]),
        put("Birds", 860),
        put("BoostLane", 990), put("Gap", 1060),
        task="gem2", scenery=GORGE,
    ),
    # The Great Train Robbery. The gang makes off with the diamonds, between the trains that it has robbed.
    Level(
        "Desert", 1350, "raider* scout | sawyer* <boxer | gunner <raider* scout | champion* <scout",
        across("PowderKeg", 130, -5, 5),
        put("SteamTrain", 260, tail=6),
        wall("Mine", 360, opening=-3, width=7),
        put("SteamTrain", 500, tail=1, mirrored=True),
        put("Health", 570), put("CargoPlane", 680),
        put("KeepLeft", 780),
        put("Skill", 820, 3),
        put("SteamTrain", 940, tail=0),
        put("Tank", 1100, meets=2, mirrored=True),
        slalom("PowderKeg", 1190, 3, every=35, x=2),
        task="gem3", scenery=FRONTIER,
    ),
]
