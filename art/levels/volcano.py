"""The volcano: fire, presses and the hardest cars."""

from .kit import Level, across, put, slalom, trail, wall

LAVA = ["Flow", "Embers", "Bridge", "Flow", "Fangs", "Columns"]
RUINS = ["Temple", "Columns", "Temple", "Embers", "Columns"]
WORKS = ["Forge", "Embers", "Forge", "Flow", "Fangs"]

# fmt: off

LEVELS = [
    # Hot Springs. A rest, among vents that sputter before they erupt.
    Level(
        "Volcano", 1150, "boxer scout | sawyer <scout scout | raider* <brawler scout | reaper <scout scout",
        wall("Urn", 100),
        put("FireVent", 200, 4), put("FireVent", 280, -4),
        put("Salamander", 400),
        put("FireVent", 450), put("Skill", 520, -4),
        put("Meteor", 640),
        across("FireVent", 700, -5.5, 5.5),
        trail("FireVent", 800, 4, every=30, x=-5.5, to=5.5),
        put("Dragon", 880), put("WideRamp", 1000), wall("Mine", 1015),
        task="beat8",
    ),
    # Tar Pits. The firm ground is where the kegs are; the tar is safe, but the pack catches up in it.
    Level(
        "Volcano", 1150, "reaper sawyer | <raider <boxer | gunner* <reaper scout | <sawyer <raider scout*",
        [(put("Tar", z, x), put("PowderKeg", z, -1.3 * x)) for z, x in ((150, -4), (240, 4), (330, -4))],
        put("BoostPad", 400, 3), put("Salamander", 520, mirrored=True),
        put("Tar", 580), across("PowderKeg", 580, -6.8, 6.8),
        put("Plateau", 700), trail("PowderKeg", 690, 2, every=20, x=6.5),
        put("Health", 790, -4),
        across("Tar", 870, -4.7, 4.7), put("PowderKeg", 910),
        put("Tar", 990, 4), put("BoostLane", 990, -4),
        task="accelerate2", scenery=LAVA,
    ),
    # The Forge. Presses stamp out a rhythm: first alone, then two abreast.
    Level(
        "Volcano", 1300, "sawyer reaper | warlord <boxer | raider* <reaper scout | gunner <sawyer brawler",
        slalom("Crusher", 160, 3, every=65),
        across("BarrelStack", 370, -4, 4),
        put("Crusher", 450), put("OreTrain", 620, tail=4),
        put("Health", 690, 3),
        across("Crusher", 780, -5, 5),
        across("Crusher", 870, -5, 1), across("Crusher", 960, -1, 5),
        put("Skill", 1030, -4),
        trail("Crusher", 1100, 3, every=40),
        task="beat8", scenery=WORKS,
    ),
    # Meteor Shower. The sky falls on both verges, and what fell earlier lies in the road.
    Level(
        "Volcano", 1350, "raider reaper | gunner <sawyer scout | warlord* <boxer | reaper <raider scout*",
        put("Meteor", 190), put("Cliff", 250, 4),
        put("Meteor", 360, mirrored=True), put("Cliff", 420, -4),
        put("Meteor", 530), put("Cliff", 590), put("Health", 660, 4),
        put("Meteor", 740, mirrored=True), across("FireVent", 780, -2.2, 2.2),
        put("Meteor", 900), across("Cliff", 950, -5.5, 5.5), put("Skill", 950),
        put("Meteor", 1060, mirrored=True), slalom("Cliff", 1100, 2, every=75, x=2.5),
        put("Meteor", 1290),
        task="gem2", scenery=LAVA,
    ),
    # The Dragon's Hoard. A bonus: the diamond truck has robbed the temple, and its keeper circles overhead.
    Level(
        "Volcano", 1300, "sawyer | dropper",
        put("Dragon", 50),
        [across("Urn", 110 + 22 * i, -3, 3) for i in range(5)],
        put("Plateau", 320), put("Skill", 420, -3),
        put("Dragon", 460), across("FireVent", 540, -6, 6),
        wall("Urn", 640), put("Salamander", 780),
        put("Dragon", 860), put("WideRamp", 900),
        slalom("Urn", 1000, 8, every=14, x=4),
        across("FireVent", 1180, -6, 6),
        scenery=RUINS,
    ),
    # The Trial Chambers. One after another, each with a trap that the last did not have.
    Level(
        "Volcano", 1400, "reaper boxer | sawyer <raider scout | warlord <reaper* | gunner <boxer sawyer",
        across("Spikes", 150, -2.2, 2.2),
        put("Hammer", 260),
        put("Boulder", 380),
        across("Roller", 470, -5.2, 5.2),
        put("SlidingSaw", 580),
        put("Health", 650, -4),
        wall("FireVent", 740, opening=4, width=6),
        put("Gap", 860, ramps=[0]),
        put("Spinner", 980, 3.5), put("Skill", 980, -5),
        put("Crusher", 1090, -2), put("WreckingBall", 1200),
        wall("Urn", 1320),
        task="beat8", scenery=RUINS,
    ),
    # The Ore Line. Ore trains and tanks take turns, and every car has stuffed its boot with diamonds.
    Level(
        "Volcano", 1400, "raider* sawyer | reaper* <boxer | gunner* <raider scout | warlord* <sawyer | reaper* <scout",
        put("OreTrain", 220, tail=3),
        put("DarkTank", 380, meets=3, mirrored=True),
        wall("Mine", 470, opening=0, width=7),
        put("OreTrain", 620, tail=0, mirrored=True),
        put("Health", 690, 3), put("BarrelStack", 740, -3),
        put("DarkTank", 860, meets=0),
        put("Skill", 930),
        put("OreTrain", 1060, tail=-1),
        put("DarkTank", 1220, meets=2),
        task="gem4", scenery=WORKS,
    ),
    # The Last Bus Out. The mountain is about to go: catch the bus between two rows of flame.
    Level(
        "Volcano", 1400, "scout raider | boxer <reaper scout | bus",
        [across("FireVent", 130 + 45 * i, -6.2, 6.2) for i in range(4)],
        put("Meteor", 380), put("BoostLane", 420),
        put("Boulder", 580, mirrored=True), put("Salamander", 700),
        put("Skill", 740), put("Gap", 820),
        put("Meteor", 960, mirrored=True),
        [across("FireVent", 1000 + 45 * i, -6.2, 6.2) for i in range(4)],
        put("BoostLane", 1240),
        scenery=LAVA,
    ),
    # The Crater's Rim. Ledges over the lava, each with a vent at its end, and boxers for company.
    Level(
        "Volcano", 1400, "scout reaper | scout <raider | warlord <sawyer* scout | sawyer <reaper boxer | gunner <boxer",
        put("KeepLeft", 180), put("FireVent", 240, -4),
        put("KeepRight", 380), put("FireVent", 440, 4),
        put("Dragon", 460), put("Health", 540, -3),
        put("Narrow", 660), put("FireVent", 720),
        put("Gap", 860, ramps=[-4.5, 4.5]),
        put("Skill", 960), put("Meteor", 1040),
        put("Health", 1100, 3), put("KeepLeft", 1220),
        put("BoostLane", 1310),
        task="beat8", scenery=LAVA,
    ),
    # Eruption. Everything at once, the champion with his whole court, and one last leap.
    Level(
        "Volcano", 1500, "reaper raider | warlord* <sawyer | gunner <boxer reaper | champion* <warlord | champion*",
        put("Dragon", 50),
        slalom("FireVent", 150, 3, every=45, x=3),
        put("Meteor", 340), put("Cliff", 360),
        put("DarkTank", 540, meets=3),
        put("Health", 610, -4),
        across("Crusher", 700, -5, 5),
        put("Narrow", 820), put("Meteor", 900, mirrored=True), put("Health", 940, -3),
        put("OreTrain", 1020, tail=2, mirrored=True),
        put("Health", 1090, 4), put("Skill", 1090, -4),
        put("WreckingBall", 1180), put("Dragon", 1220),
        put("BoostLane", 1310), put("Gap", 1380), put("Meteor", 1470),
        task="gem2",
    ),
]
