"""Road surfaces, their markings, and the decks of the crossings."""

from kit.palette import INK, YELLOW, shade, tint
from kit.shapes import box, circle, decal, polygon
from kit.solid import Solid
from themes.layout import ASPHALT, CHASM_FLOOR, KERB, LENGTH, ROW

# Heights of what lies on the road. They stay under 0.025, where skid marks are drawn.
STAIN, PAINT = 0.012, 0.022
DECK_DEPTH = 1.4


def in_rows(solid):
    """With its long faces cut at every row."""
    short, long = [], []
    for face in solid.faces:
        depths = [point.z for point in face.points]
        (long if max(depths) - min(depths) > ROW * 1.9 else short).append(face)
    return Solid(short) + on_road(Solid(long))


def on_road(solid):
    """With every face cut at every row: what lies flat on the road must bend exactly as it does."""
    for z in range(ROW, LENGTH, ROW):
        solid = solid.cut(z=z)
    return solid


def patch(left, right, near, far, color, y=0):
    return polygon([(left, y, near), (left, y, far), (right, y, far), (right, y, near)], color)


def strip(left, right, color, y=0):
    return on_road(patch(left, right, 0, LENGTH, color, y))


def line(x, width, color):
    return strip(x - width / 2, x + width / 2, color, PAINT)


def dashes(x, width, color, length=3.5, every=10):
    return patch(x - width / 2, x + width / 2, 1, 1 + length, color, PAINT).repeated(LENGTH // every, z=every)


def lanes(colors):
    """The whole width in equal strips."""
    width = 2 * ASPHALT / len(colors)
    return Solid.of(strip(i * width - ASPHALT, (i + 1) * width - ASPHALT, color) for i, color in enumerate(colors))


def kerbs(first, second, step=2.5):
    pair = patch(ASPHALT, KERB, 0, step, first) + patch(ASPHALT, KERB, step, 2 * step, second)
    return pair.repeated(round(LENGTH / step / 2), z=2 * step).mirrored()


def blot(random, width, length, color, sides=7):
    """A ragged flat patch."""
    reaches = [random.uniform(0.7, 1) for _ in range(sides)]
    return decal([(x * width * r, z * length * r) for (x, z), r in zip(circle(0.5, sides), reaches)], color)


def strewn(random, mark, count, reach=5.4, y=STAIN):
    """Marks made by `mark()`, each within a row and no two in one spot, as they would flicker."""
    spots = [(x * reach / 3, z + ROW / 2) for x in range(-3, 4) for z in range(0, LENGTH, ROW)]
    return Solid.of(mark().at(x + random.uniform(-0.3, 0.3), y, z) for x, z in random.sample(spots, count))


def drifts(random, color, nearest, farthest):
    """Sand or snow blown in over both edges, to between these distances from the middle."""
    solid = Solid()
    for side in (-1, 1):
        reaches = [random.uniform(nearest, farthest) for _ in range(ROW, LENGTH, ROW)]
        for row, (start, end) in enumerate(zip([farthest, *reaches], [*reaches, farthest])):
            wave = [
                (start + (end - start) * ease, ROW * at) for at, ease in ((0, 0), (0.25, 0.12), (0.75, 0.88), (1, 1))
            ]
            solid += decal([*wave, (ASPHALT, ROW), (ASPHALT, 0)], color).scaled(side, 1, 1).at(0, PAINT, row * ROW)
    return solid


def grit(random, color, count=110):
    """Flecks a little lighter and darker than the road, which stream past under the car."""
    fleck = [(-0.07, -0.2), (0, 0.3), (0.07, -0.2)]
    return Solid.of(
        decal(fleck, random.choice([tint(color, 0.2), shade(color, 0.16)]))
        .scaled(random.uniform(0.7, 1.5))
        .at(random.uniform(-6.6, 6.6), (STAIN + PAINT) / 2, 0.5 + (LENGTH - 1) * index / count)
        for index in range(count)
    )


def crack(random, color, width=0.09):
    """A zigzag that tapers at both ends."""
    spine = [(random.uniform(-0.6, 0.6), z) for z in (-2, -0.7, 0.6, 2)]
    middle = spine[1:3]
    outline = [spine[0], *((x - width, z) for x, z in middle), spine[3], *((x + width, z) for x, z in middle[::-1])]
    return decal(outline, color)


def whole_parts(holes):
    """The rectangles (left, right, near, far) of a deck that are left beside holes of one length."""
    if not holes:
        return [(-KERB, KERB, 0, LENGTH)]
    near, far = holes[0][2:]
    edges = [-KERB, *(x for hole in holes for x in hole[:2]), KERB]
    beside = [(left, right, near, far) for left, right in zip(edges[::2], edges[1::2]) if left < right]
    return [(-KERB, KERB, 0, near), *beside, (-KERB, KERB, far, LENGTH)]


def deck(theme, random, holes):
    """The road over the chasm, with warning stripes round whatever is missing of it."""
    sides = theme.barrier.mirrored()
    top = theme.surface(random) + sides
    for left, right, near, far in holes:
        reach = (left if left > -KERB else -2 * KERB, right if right < KERB else 2 * KERB)
        top = top.cut(x=reach[0]).cut(x=reach[1]).cut(z=near).cut(z=far)
        top = top.without(lambda face: reach[0] < face.centre.x < reach[1] and near < face.centre.z < far)
        top += _warning(left, right, near - 1.6, near) + _warning(left, right, far, far + 1.6)
        for x in (left - 0.6, right):
            top += _warning(x, x + 0.6, near, far) if abs(x + 0.3) < ASPHALT else Solid()
    for left, right, near, far in whole_parts(holes):
        slab = box((right - left, DECK_DEPTH, far - near), shade(theme.rock, 0.4))
        top += slab.without(lambda f: f.normal.y > 0.5).at((left + right) / 2, -DECK_DEPTH / 2, (near + far) / 2)
        pier = box((right - left - 2, -CHASM_FLOOR, 2), shade(theme.rock, 0.6), top=(1.1, 1))
        top += pier.at((left + right) / 2, CHASM_FLOOR / 2 - DECK_DEPTH, min(near + 3, far - 3))
    return top if holes else top + theme.bridge.mirrored()


def _warning(left, right, near, far):
    """Yellow and black blocks along the longer side of a rectangle."""
    across = right - left > far - near
    count = round(right - left) if across else round((far - near) / 1.25)
    width, length = ((right - left) / count, far - near) if across else (right - left, (far - near) / count)
    corners = [(left + i * width, near) if across else (left, near + i * length) for i in range(count)]
    return Solid.of(
        patch(x, x + width, z, z + length, INK if i % 2 else YELLOW, 2 * PAINT) for i, (x, z) in enumerate(corners)
    ).glowing()
