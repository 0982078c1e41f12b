"""The snow: drifts, ice and narrow passes."""

from .kit import LEFT, RIGHT, Level, across, put, slalom

# fmt: off

LEVELS = [
    # Chase the diamond truck over the pass.
    Level(
        "Snow", 1300, "dropper",
        across("Snowman", 110, LEFT, 0, RIGHT),
        put("Helicopter", 160),
        slalom("Drift", 260, 2, every=45),
        put("Reindeer", 420),
        slalom("Icicles", 480, 3, every=40),
        put("Snowball", 660),
        put("Ramp", 740, RIGHT),
        put("IceBlockStack", 800, -3),
        put("Snowplough", 940),
        put("Roller", 1040, LEFT),
        put("PolarBear", 1180, mirrored=True),
    ),
]
