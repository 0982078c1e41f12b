"""The game's symbols, each on a square of 100 and not yet outlined: see `sprite.icon`."""

from .palette import (
    BLUE, CASH, CREAM, DIAMOND, FLAG, GREEN, INK, ORANGE, PINK, PURPLE, RED, RUBBER, SKY, STEEL, WHITE, YELLOW, tint,
)  # fmt: skip
from .sprite import deep, moulded
from .svg import circle, ellipse, group, lettering, line, path, rect, ring, spikes

PALE = "#c9d8f5"  # the underside of a white symbol


def white(shape):
    return shape.painted(PALE).under(shape.painted(WHITE).at(0, -5))


def sparkle(x, y, size, paint=WHITE):
    return path("M0,-1Q.12,-.12 1,0Q.12,.12 0,1Q-.12,.12 -1,0Q-.12,-.12 0,-1Z", paint).scaled(size, 0, 0).at(x, y)


def _note():
    dark = deep(CASH, 0.35)
    note = rect(8, 26, 84, 46, CASH, 5) + rect(14, 32, 72, 34, tint(CASH, 0.4), 8)
    return note + circle(50, 49, 15, dark) + lettering("$", 50, 57.5, 25, CREAM) + circle(24, 49, 4, dark).paired()


def cash():
    stack = rect(8, 36, 84, 48, deep(CASH, 0.4), 5) + line("M11,78H89", 2.5, tint(CASH, 0.3))
    return (stack + _note()).at(0, -4).turned(-14)


def diamond():
    dark, light = deep(DIAMOND, 0.35), tint(DIAMOND, 0.6)
    facets = path("M0,40H31L50,95Z", DIAMOND), path("M31,40H69L50,95Z", tint(DIAMOND, 0.3))
    crown = path("M0,40L25,10L31,40Z", light), path("M31,40L50,12L69,40Z", tint(DIAMOND, 0.85))
    table = path("M24,10H76L69,40L50,12L31,40Z", tint(DIAMOND, 0.35)), path("M69,40L76,10L100,40Z", DIAMOND)
    return path("M27,17H73L91,40L50,87L9,40Z", dark, 3).under(*facets, *table, *crown) + sparkle(29, 31, 11).faded(0.95)


def heap(one):
    """Three of a thing."""
    left, right = one.scaled(0.56).turned(-16).at(-21, -15), one.scaled(0.56).turned(16).at(21, -19)
    front = one.scaled(0.76).at(0, 14)
    return left + right.painted(INK, 3).within(left) + right + front.painted(INK, 3).within(left + right) + front


def flag():
    cloth = path("M24,14C44,4 62,26 90,14V58C62,70 44,48 24,58Z", FLAG, 1)
    bands = [f"M0,{y}L24,{y}C44,{y - 10} 62,{y + 12} 90,{y}h5v14.7h-5C62,{y + 26.7} 44,{y + 4.7} 24,{y + 14.7}H0Z"
             for y in (13.3, 28.6, 44)]  # fmt: skip
    columns = [rect(24, 0, 17, 99) + rect(58, 0, 17, 99), rect(41, 0, 17, 99) + rect(75, 0, 20, 99)]
    checks = [path(band).within(columns[row % 2]) for row, band in enumerate(bands)]
    return (cloth.under(*checks) + (line("M20,14V90", 8, STEEL) + circle(20, 12, 7, YELLOW)).outlined(2.5)).turned(6)


def advert():
    screen = white(rect(7, 18, 86, 66, radius=14))
    holes = group(rect(13, 26 + 17 * row, 8, 11, PURPLE, 2.5) for row in range(3)).paired()
    return screen + holes + rect(26, 24, 48, 50, PURPLE, 7) + path("M43,38L61,49L43,60Z", WHITE, 3)


def lock():
    shackle = line("M32,48V33a18,18 0 0 1 36,0V48", 12, STEEL)
    body = moulded(rect(16, 42, 68, 50, radius=12), YELLOW, 8).outlined(3)
    return shackle + body + circle(50, 60, 8, INK) + line("M50,60V74", 7, INK)


def tick(color=GREEN):
    return moulded(line("M19,53L40,74L82,27", 22), color)


def cross():
    return white(line("M25,25L75,75M75,25L25,75", 22))


def plus():
    return white(line("M50,20V80M20,50H80", 22))


def gear():
    teeth = group(rect(39, 7, 22, 86, radius=6).turned(turn) for turn in (0, 60, 120))
    return white(teeth + circle(50, 50, 32)) + circle(50, 49, 14, INK)


def pause():
    return white(rect(20, 14, 22, 72, radius=7).paired())


def play():
    return white(path("M30,19L82,50L30,81Z", soften=7))


def home():
    return white(path("M50,13L88,49H77V85H23V49H12Z", soften=4)) + path("M41,90V68a9,9 0 0 1 18,0V90Z", INK)


def _arrow():
    return path("M50,13L85,51H64V85H36V51H15Z", soften=4)


def arrow(degrees, color=None):
    """Turned clockwise from straight up."""
    return moulded(_arrow().turned(degrees), color) if color else white(_arrow().turned(degrees))


def chevron(degrees):
    return white(line("M22,64L50,35L78,64", 22).turned(degrees))


def car(color=RED):
    """Seen from the front."""
    body = moulded(path("M30,20H70L80,44Q92,47 92,58V74H8V58Q8,47 20,44Z", soften=2), color)
    glass = path("M34,27H66L72,43H28Z", tint(SKY, 0.5), 1.5)
    lamps = circle(24, 57, 7.5, CREAM).paired()
    bumper = rect(6, 68, 88, 9, STEEL, 4).outlined(2)
    return rect(12, 66, 21, 23, RUBBER, 6).paired() + body + glass + lamps + rect(38, 53, 24, 9, INK, 4) + bumper


def garage():
    walls = rect(13, 34, 74, 55, CREAM, 3) + rect(22, 43, 56, 46, INK, 6)
    roof = moulded(line("M10,37L50,15L90,37", 14), RED, 5).outlined(2)
    return path("M14,40L50,18L86,40Z", CREAM) + walls + car(YELLOW).scaled(0.54).at(0, 17) + roof


def wrench():
    jaws = path("M40,6A22,22 0 1 0 60,6V26L50,32L40,26Z")
    return moulded((jaws + line("M50,40V88", 19)).turned(45), STEEL)


def calendar():
    page = white(rect(11, 17, 78, 74, radius=12)).under(rect(0, 0, 100, 39, RED))
    return page + line("M32,10V25", 8, STEEL).outlined(2.5).paired() + tick().scaled(0.5).at(0, 13)


def trophy():
    handles = line("M27,22H12Q11,46 34,50", 7, deep(YELLOW, 0.25)).paired()
    cup = moulded(path("M26,11H74V34Q74,60 55,64V76H45V64Q26,60 26,34Z", soften=2), YELLOW)
    foot = moulded(rect(27, 76, 46, 15, radius=4), PURPLE, 4).outlined(2)
    return handles + cup + foot + spikes(50, 35, 13, 6, 5, WHITE, 1)


def heart():
    shape = path("M50,87C20,66 9,52 9,35C9,12 40,6 50,29C60,6 91,12 91,35C91,52 80,66 50,87Z", soften=1)
    return moulded(shape, RED, 9) + ellipse(28, 32, 9, 6).turned(-40, 28, 32).faded(0.75)


def bolt():
    return moulded(path("M59,9L21,56H45L39,91L79,41H54Z", soften=3), YELLOW)


def star(color=YELLOW):
    return moulded(spikes(50, 54, 41, 21, 5, soften=5), color, 8)


def sound():
    waves = line("M65,38Q73,50 65,62M76,25Q94,50 76,75", 8)
    return white(path("M12,39H27L49,20V80L27,61H12Z", soften=4) + waves)


def music():
    stems = line("M38,74V24M82,64V15", 9) + path("M38,22L82,12V28L38,38Z", soften=4)
    return white(stems + ellipse(27, 76, 15, 13) + ellipse(71, 67, 15, 13))


def haptics():
    phone = white(rect(29, 11, 42, 78, radius=9)) + rect(36, 20, 28, 52, SKY, 3)
    return (phone + line("M16,30L9,40L16,50L9,60L16,70", 6).paired()).turned(10)


def skull():
    bone = white(ellipse(50, 44, 39, 34) + rect(29, 60, 42, 30, radius=9))
    face = ellipse(34, 47, 10, 11, INK).paired() + path("M50,58L45,67H55Z", INK, 1.5)
    return bone + face + line("M43,79V90", 3.5, INK).paired()


def clock():
    dial = moulded(circle(50, 55, 37), ORANGE) + circle(50, 53, 26)
    return rect(39, 7, 22, 12, STEEL, 4) + dial + line("M50,36V54L62,60", 6, INK)


def endless():
    return moulded(line("M50,50C30,20 11,34 11,50S30,80 50,50S89,34 89,50S70,80 50,50", 13), YELLOW, 4)


def cone():
    body = path("M44,12H56L76,80H24Z", ORANGE, 3).under(rect(0, 34, 100, 12), rect(0, 58, 100, 11))
    return body + moulded(rect(11, 78, 78, 13, radius=5), ORANGE, 4).outlined(2)


def boost():
    return moulded(line("M22,46L50,18L78,46", 17), YELLOW) + moulded(line("M22,82L50,54L78,82", 17), ORANGE)


def gift_body(color=PURPLE):
    return rect(18, 46, 64, 44, color, 6).under(
        rect(42, 0, 16, 100, YELLOW), rect(0, 46, 100, 9, INK).faded(0.3), rect(0, 84, 100, 9, INK).faded(0.2)
    )


def gift_lid(color=PURPLE):
    loop = path("M50,31C42,8 21,7 22,21C23,31 38,32 50,31Z", YELLOW, 1) + ellipse(35, 22, 6, 3, ORANGE).turned(
        30, 35, 22
    )
    lid = moulded(rect(12, 31, 76, 19, radius=5), tint(color, 0.15), 4).under(rect(40, 0, 20, 99, tint(YELLOW, 0.2)))
    return loop.paired() + lid.outlined(2) + rect(43, 22, 14, 11, YELLOW, 5).outlined(2)


def gift(color=PURPLE):
    return gift_body(color) + gift_lid(color)


def parachute():
    canopy = path("M10,38C12,-2 88,-2 90,38Q77,30 64,38Q50,30 36,38Q23,30 10,38Z", RED, 1)
    cords = line("M12,39L40,66M36,38L46,66", 2, WHITE).paired()
    return cords + canopy.under(ellipse(50, 40, 14, 36)) + gift(PINK).outlined(5).scaled(0.46).at(0, 25)


def finger():
    """A gloved hand, whose fingertip is at (39, 8)."""
    fingers = line("M39,16V56", 17) + line("M54,43V58", 15) + line("M67,47V60", 14) + line("M79,52V63", 13)
    hand = white(fingers + path("M33,54H85V66Q85,78 74,84H44Z") + line("M19,53L41,75", 16))
    creases = line("M47,38V52M61,42V53M73.5,46V55", 2.2, INK)
    return hand + creases + moulded(rect(38, 81, 42, 12, radius=4), BLUE, 3).outlined(2)
