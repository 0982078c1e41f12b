"""The colours of the whole game, as sRGB hex. Models, themes, effects and views all draw from here."""

INK = "#1d2140"  # outlines and the darkest shade; nothing is pure black
WHITE = "#ffffff"
CREAM = "#fff4dc"

RED = "#f0453a"
ORANGE = "#ff8a2a"
YELLOW = "#ffcf33"
LIME = "#9be03a"
GREEN = "#3fc653"
TEAL = "#1fc7b6"
SKY = "#58c4ff"
BLUE = "#2f7df0"
NAVY = "#2b3a7a"
PURPLE = "#9257f0"
PINK = "#ff6fae"

STEEL = "#c3ccdc"
SLATE = "#77819c"
GUNMETAL = "#464c66"
RUBBER = "#2c2e3e"
GLASS = "#9fe3ff"
WOOD = "#b9793f"
SAND = "#f0c987"

# One colour per meaning, wherever it appears.
GO = GREEN
ADVERT = ORANGE
DIAMOND = "#4fdcff"
CASH = "#7ad93f"
FLAG = RED


def rgb(color):
    """The red, green and blue of a hex colour, from 0 to 1."""
    return tuple(int(color[i : i + 2], 16) / 255 for i in (1, 3, 5))


def mix(first, second, share):
    """`first` moved `share` of the way to `second`."""
    return "#" + "".join(f"{round(255 * (a + (b - a) * share)):02x}" for a, b in zip(rgb(first), rgb(second)))


def shade(color, amount):
    """Darker, toward the cool ink rather than toward grey."""
    return mix(color, INK, amount)


def tint(color, amount):
    """Lighter, toward white."""
    return mix(color, WHITE, amount)
