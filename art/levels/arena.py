"""The challenge: nine events in the arena, on one life. So nothing here kills outright before the last three."""

from .kit import Level, across, put, slalom, trail, wall

# fmt: off

LEVELS = [
    # Bowling. Three frames of pins, with saws for gutters.
    Level(
        "Arena", 1000, "scout brawler | boxer <scout scout | sawyer <brawler scout",
        put("Blimp", 60),
        [(put("BeachBall", z - 30, x), put("BowlingPins", z, x), across("Saw", z + 40, -5.8, 5.8))
         for z, x in ((140, 0), (380, -3), (620, 3))],
        put("BoostLane", 780), across("BowlingPins", 900, -5, 0, 5),
    ),
    # Hurdles. Rows of spikes, and the ramp that clears each stands somewhere else.
    Level(
        "Arena", 1050, "boxer scout | sawyer <brawler | raider <boxer scout",
        across("Tyres", 100, -5, 0, 5),
        [(put("Ramp", z, x), wall("Spikes", z + 15)) for z, x in ((200, 0), (360, 4), (520, -4), (740, 3), (900, -3))],
        put("Skill", 630), put("Balloon", 660),
    ),
    # The Shooting Gallery. Targets without end, for the skill that is on offer here.
    Level(
        "Arena", 1000, "scout scout | scout scout scout scout | gunner scout scout scout | raider scout boxer scout",
        put("Skill", 90, 3),
        slalom("BarrelStack", 200, 3, every=60),
        trail("PowderKeg", 420, 3, every=40, x=-6), trail("PowderKeg", 440, 3, every=40, x=6),
        put("Biplane", 560), across("BeachBall", 660, -5, 0, 5),
        slalom("PowderKeg", 780, 3, every=50, x=1.5),
    ),
    # The Boxing Ring. Boxers, between ropes of saws.
    Level(
        "Arena", 1100, "boxer scout | boxer <boxer | boxer <brawler scout | reaper <boxer",
        [across("Saw", 150 + 50 * i, -5.8, 5.8) for i in range(4)],
        put("Hammer", 470), put("Blimp", 500), across("Tyres", 560, -3, 0, 3),
        put("Health", 610),
        [across("Saw", 650 + 50 * i, -5.8, 5.8) for i in range(3)],
        put("Health", 870),
    ),
    # The Drag Race. Boosts all the way, and on each straight a row of mines with one opening.
    Level(
        "Arena", 1500, "sawyer raider | <raider <sawyer | <reaper boxer scout | gunner <sawyer",
        [(put("BoostLane", z, x), wall("Mine", z + 150, opening=-x, width=7))
         for z, x in ((90, 3), (330, -3), (570, 4), (810, -4), (1050, 3))],
        put("Biplane", 600),
        put("BoostLane", 1290), put("WideRamp", 1380),
    ),
    # The Carousel. Spinners and rollers go round, and so do the reapers.
    Level(
        "Arena", 1200, "reaper scout | reaper <sawyer | raider <reaper scout | gunner <reaper",
        slalom("Spinner", 150, 3, every=70, x=3.5),
        put("Balloon", 400), put("Roller", 420),
        put("Spinner", 530), across("BeachBall", 600, -4, 4),
        across("Roller", 700, -5.2, 5.2),
        put("Health", 790, -3),
        slalom("Spinner", 880, 4, every=60),
    ),
    # The Stunt Show. Leaps over real holes, through a light show.
    Level(
        "Arena", 1300, "raider boxer | sawyer <reaper | warlord <scout | raider <boxer scout",
        put("Helicopter", 50), put("Gap", 180),
        slalom("Laser", 300, 2, every=60),
        put("Gap", 500, ramps=[-4.5, 4.5]),
        put("Health", 600), put("Plateau", 700), across("FireVent", 700, -6, 6),
        put("Rocket", 840), put("Laser", 880),
        put("BoostLane", 1000), put("Gap", 1060),
        across("BowlingPins", 1220, -4, 4),
    ),
    # The Scrapyard. Presses, a steamroller and wrecking balls: everything that flattens a car.
    Level(
        "Arena", 1300, "reaper sawyer | warlord <boxer | gunner <raider scout | warlord <reaper",
        wall("Tyres", 100),
        slalom("Crusher", 200, 3, every=60),
        put("Steamroller", 500, meets=4),
        put("Health", 570, -3), put("WreckingBall", 670),
        across("Crusher", 790, -5, 5), put("Skill", 790),
        put("Steamroller", 980, meets=4, mirrored=True),
        slalom("WreckingBall", 1090, 2, every=80, x=0),
    ),
    # The Final. Three champions, one after another, on a floor of sliding saws.
    Level(
        "Arena", 1400, "reaper raider | champion <scout | champion <boxer | champion <warlord",
        put("Blimp", 60),
        slalom("SlidingSaw", 200, 2, every=110, x=0),
        put("Health", 420, 4),
        put("Skill", 620), put("SlidingSaw", 720), put("Rocket", 860),
        put("Health", 900, -4),
        slalom("SlidingSaw", 1000, 2, every=110, x=0),
        put("Health", 1160, 4), put("BoostLane", 1200), put("Gap", 1260), wall("BeachBall", 1360),
    ),
]
