"""The desert: mines, rocks and heavy armour."""

from .kit import LEFT, RIGHT, Level, across, put, slalom, trail, wall

# fmt: off

LEVELS = [
    # An ambush in the canyon.
    Level(
        "Desert", 1200, "scout sawyer | brawler <sawyer scout | gunner sawyer",
        slalom("Cactus", 130, 3, every=35),
        put("Tumbleweed", 300),
        wall("Mine", 370, opening=RIGHT),
        put("Sand", 430, LEFT),
        put("CargoPlane", 560),
        put("Tank", 660),
        trail("Urn", 720, 3, every=12),
        across("PowderKeg", 800, -6, 6),
        put("Boulder", 900, mirrored=True),
        put("WreckingBall", 980),
        put("Camel", 1100),
        task="hitObstacle3",
    ),
]
