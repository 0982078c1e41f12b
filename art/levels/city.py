"""The city by night: traffic, and machines that keep time."""

from .kit import RIGHT, Level, across, put, slalom, trail, wall

DOWNTOWN = ["Downtown", "Plaza", "Downtown", "Monorail", "Strip", "Market"]
NEON = ["Hoops", "Strip", "Hoops", "Plaza", "Strip"]
ELEVATED = ["Monorail", "Bridge", "Downtown", "Monorail", "Hoops"]

# fmt: off

LEVELS = [
    # Rush Hour. A rest: the road is jammed with jalopies, five at a time.
    Level(
        "City", 1050, "scout scout scout scout | scout <scout scout* <scout scout | boxer <scout scout <scout* scout",
        across("Bin", 110, -6, -2, 2, 6),
        put("Saucer", 150),
        slalom("Oil", 260, 2, every=60),
        put("Skill", 400),
        put("RobotDog", 520),
        trail("Cone", 600, 5, every=10, x=-7, to=-1),
        put("Hump", 740), put("Hump", 790),
        wall("Barricade", 950),
        task="beat10", scenery=DOWNTOWN,
    ),
    # Laser Tag. Beams shut one half of the road and then the other, and the raiders carry blasters.
    Level(
        "City", 1250, "raider raider | raider <sawyer | raider* <gunner scout | raider <raider* boxer",
        slalom("Laser", 160, 3, every=70),
        put("Rocket", 440),
        put("Laser", 500), put("Skill", 560, RIGHT),
        slalom("Laser", 640, 4, every=50, x=4),
        put("Saucer", 800),
        put("Ramp", 900), put("Laser", 915),
        put("Health", 990, -4),
        trail("Laser", 1060, 3, every=40, x=-4, to=4),
        task="gem2", scenery=NEON,
    ),
    # Road Works. Cones lead you from lane to lane, round road blocks and between steamrollers.
    Level(
        "City", 1300, "scout reaper | sawyer <brawler scout | gunner <reaper* | raider <boxer sawyer",
        trail("Cone", 130, 4, every=10, x=-7, to=-1), put("Cliff", 190, -4.5),
        trail("Cone", 270, 4, every=10, x=7, to=1), put("Cliff", 330, 4.5),
        put("Steamroller", 500, meets=3),
        put("Tar", 580, 4), put("Health", 580, -4),
        put("Barricade", 680), put("Cliff", 710),
        trail("Cone", 790, 4, every=10, x=7, to=1), put("KeepLeft", 860),
        put("Steamroller", 1020, meets=2.5, mirrored=True),
        wall("Barricade", 1110), across("Cliff", 1170, -5.5, 5.5),
        task="hitObstacle10", scenery=DOWNTOWN,
    ),
    # The Pendulum. Saws slide from kerb to kerb: go where one has just been.
    Level(
        "City", 1250, "sawyer sawyer | sawyer <reaper | warlord* <scout | sawyer <raider sawyer",
        put("SlidingSaw", 170), put("SlidingSaw", 280, mirrored=True),
        put("RobotDog", 400), across("Saw", 440, -5.8, 5.8),
        slalom("SlidingSaw", 540, 3, every=70, x=0),
        put("Oil", 760), put("Skill", 820, -4),
        put("WideRamp", 890), put("SlidingSaw", 906),
        put("Health", 990, 3),
        slalom("SlidingSaw", 1060, 2, every=55, x=0),
        task="beat8",
    ),
    # The Heist. A bonus: the diamond truck flees through the night market, with a saucer after it.
    Level(
        "City", 1300, "raider | dropper",
        put("Saucer", 60),
        trail("Bin", 110, 5, every=12, x=-6), trail("Bin", 200, 5, every=12, x=6),
        across("CrateStack", 340, -5, 0, 5),
        put("Skill", 420, 3),
        across("CrateStack", 570, -4, 4),
        put("Saucer", 640), wall("Barricade", 700),
        put("RobotDog", 840, mirrored=True),
        across("Ramp", 920, -4, 4), across("BarrelStack", 1000, -5, 0, 5),
        put("Express", 1100, tail=10),
        put("Rocket", 1170), wall("Bin", 1225),
        scenery=["Strip", "Market", "Plaza", "Market", "Downtown"],
    ),
    # Timetable. Four expresses. The third shuts the whole road: lift your finger and let it pass.
    Level(
        "City", 1300, "raider boxer | gunner <sawyer scout | reaper* <raider | warlord <boxer scout*",
        put("Express", 220, tail=9),
        put("Laser", 320, 4),
        put("Express", 460, tail=0, mirrored=True),
        put("Health", 530, -3),
        wall("Barricade", 660), put("Express", 780, tail=-5),
        put("Skill", 860), put("Laser", 940, -4),
        put("Express", 1100, tail=1, mirrored=True),
        put("BoostLane", 1200),
        task="gem2", scenery=ELEVATED,
    ),
    # Pinball. Spinners for bumpers, and boosts that shoot you between them.
    Level(
        "City", 1450, "boxer boxer | raider <boxer scout | reaper <sawyer* | gunner <boxer raider",
        put("Spinner", 160, -3.5), put("BoostPad", 160, 5),
        put("Spinner", 320, 3.5), put("BoostPad", 320, -5),
        across("BeachBall", 460, -5, 0, 5),
        put("Spinner", 560), put("Saucer", 600),
        slalom("Spinner", 680, 3, every=70, x=3.5),
        put("BowlingPins", 900), put("Skill", 940, 4),
        put("Spinner", 1040),
        put("BoostPad", 1110), put("Spinner", 1250, -3.5), put("Health", 1250, 5),
        put("BoostLane", 1350),
        task="accelerate4", scenery=NEON,
    ),
    # The Night Bus. It leaks oil, and its bodyguards come from behind.
    Level(
        "City", 1300, "scout reaper | <sawyer <scout <boxer | bus <scout",
        trail("Oil", 130, 3, every=45, x=-4, to=4),
        wall("Bin", 320),
        put("RobotDog", 440),
        trail("Oil", 500, 3, every=45, x=4, to=-4), put("BoostPad", 640, 3),
        put("Rocket", 800, mirrored=True), put("Skill", 820),
        across("Oil", 900, -4.7, 4.7),
        put("Plateau", 1020, 4), put("Oil", 1020, -4),
        across("CrateStack", 1180, -4, 4),
        scenery=DOWNTOWN,
    ),
    # The Unfinished Flyover. More hole than road, taken at speed.
    Level(
        "City", 1450, "sawyer raider | reaper <sawyer | gunner* <sawyer scout | warlord <raider | reaper <boxer*",
        wall("Barricade", 110), put("Gap", 180),
        put("KeepRight", 340),
        put("BoostPad", 430), put("Gap", 500),
        put("Helicopter", 540), put("Health", 620, -3),
        put("Gap", 740, ramps=[-3.5]),
        put("Laser", 850, 4), put("Narrow", 940),
        put("Skill", 1010), put("KeepLeft", 1100),
        put("BoostLane", 1200), put("Gap", 1260), put("Gap", 1380),
        task="accelerate3", scenery=ELEVATED,
    ),
    # Demolition Night. Wrecking balls bring the block down around the city's two warlords.
    Level(
        "City", 1400, "reaper raider | warlord <boxer | sawyer* <gunner scout | warlord* <reaper | champion",
        put("WreckingBall", 170), across("CrateStack", 230, -4, 4),
        put("WreckingBall", 320, mirrored=True),
        put("Rocket", 460), put("Cliff", 480),
        put("Steamroller", 660, meets=3),
        put("Health", 730, -4), put("Skill", 730, 4),
        slalom("WreckingBall", 820, 2, every=70, x=0),
        put("Express", 1060, tail=2),
        put("Laser", 1150), put("Rocket", 1260, mirrored=True), put("WreckingBall", 1280),
        task="beat8", scenery=DOWNTOWN,
    ),
]
