"""The city by night: machines that keep time."""

from .kit import LEFT, RIGHT, Level, across, put, slalom, wall

# fmt: off

LEVELS = [
    # Catch the last bus.
    Level(
        "City", 1300, "bus",
        wall("Barricade", 110),
        put("Saucer", 150),
        slalom("Laser", 280, 3, every=50),
        put("Express", 500, tail=9),
        put("Oil", 570, RIGHT),
        put("SlidingSaw", 650),
        put("Rocket", 800, mirrored=True),
        across("Bin", 830, -6, -2, 2, 6),
        put("Steamroller", 980),
        put("Cliff", 1080, LEFT),
        put("RobotDog", 1200),
    ),
]
