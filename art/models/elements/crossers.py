"""Trains and heavy vehicles that cross the road. They face +z, and the camera sees their sides."""

from kit.model import Node
from kit.palette import BLUE, GLASS, GREEN, GUNMETAL, INK, ORANGE, PINK, RED, RUBBER, STEEL, WHITE, WOOD, YELLOW, shade
from kit.shapes import box, circle, cylinder, decal, dome, hull, lathe, profile, rectangle, sphere, star, wedge
from kit.solid import Solid
from models.elements.parts import LIFT, banded, group, hazard_board, laid_flat
from themes.props import block, post
from themes.road import patch

TRACK_REACH = 30
CARRIAGE_SPACING = 7.4
OLIVE = "#6f9440"


def _on_sides(outline, color, x, y, z=0):
    return decal(outline, color, "x").at(x + 0.02, y, z).mirrored()


def _axle(radius, width, color, z, tread=RUBBER):
    wheels = cylinder(radius, width, tread, 8, "x") + _on_sides(circle(radius * 0.65, 8), color, width / 2, 0)
    return wheels.at(0, radius, z)


def railway():
    bed = patch(-TRACK_REACH, TRACK_REACH, -2.2, 2.2, "#a39a94", LIFT)
    sleepers = patch(0, 0.7, -1.8, 1.8, shade(WOOD, 0.2), LIFT + 0.03).at(-TRACK_REACH).repeated(38, x=1.6)
    rails = block(2 * TRACK_REACH, 0.18, 0.22, STEEL).at(z=-1.1).repeated(2, z=2.2)
    cross = box((2.6, 0.45, 0.1), RED).striped(WHITE, "x", -0.8, 0.8).turned(z=35).mirrored().at(0, 4.6, -0.2)
    signal = banded(post(0.18, 5, WHITE), RED, "y", 0, 3, 5) + cross + box((1.9, 0.9, 0.3), INK).at(0, 3.1, -0.2)
    lamp = decal(circle(0.36, 8), "#ff3048", "-z").glowing().at(0, 3.1, -3.88).at(-8.9).repeated(2, x=17.8)
    warning = laid_flat(hazard_board(16, 0.8, RED, WHITE)).at(0, LIFT, -3)
    fixed = bed + sleepers + rails + signal.at(8.9, 0, -3.5).mirrored() + warning
    return group(fixed, Node("LightA", lamp.at(-0.48)), Node("LightB", lamp.at(0.48)))


def _train(engine, carriages):
    """Its middle is at the origin."""
    cars = [engine, *carriages]
    front = CARRIAGE_SPACING * (len(cars) - 1) / 2
    solid = Solid.of(car.at(z=front - i * CARRIAGE_SPACING) for i, car in enumerate(cars))
    return group(solid, Node("Smoke", at=(0, 4.7, front + 2.1)))


def _wagon(body):
    frame = box((2.4, 0.4, CARRIAGE_SPACING - 0.2), GUNMETAL).at(y=1)
    return (frame + _axle(0.6, 2.7, STEEL, -2.1).repeated(2, z=4.2) + body).bottomless()


def steam_train():
    boiler = banded(cylinder(1.1, 4.2, INK, 8, "z"), YELLOW, "z", -1.5, 0, 5).at(0, 2.3, 1)
    cab = block(2.7, 2.7, 2.3, RED, bevel=0.1).at(0, 1.2, -2.2) + box((3.1, 0.35, 2.9), INK, 0.12).at(0, 4, -2.2)
    cab += _on_sides(rectangle(1.3, 1), GLASS, 1.35, 3, -2.2)
    funnel = lathe([(0.4, 0), (0.4, 0.7, RED), (0.75, 1.2), (0.6, 1.5)], INK, 6).at(0, 3.2, 2.1)
    front = wedge((2.6, 1.2, 1.3), RED).turned(y=180).at(0, 0.8, 3.7) + sphere(0.4, YELLOW, 6, 3).glowing().at(
        0, 2.7, 3.2
    )
    engine = (
        boiler
        + cab
        + funnel
        + front
        + dome(0.5, YELLOW, 6, 2).at(0, 3.3, 0.3)
        + _axle(0.85, 2.8, RED, -2.2).repeated(3, z=2)
    )
    coach = block(2.7, 2.2, 6.4, BLUE).at(y=1.2) + hull([(z, 3, 3.4, 4) for z in (-3.4, 3.4)], WHITE, 0.5)
    coach += _on_sides(rectangle(1, 0.9), YELLOW, 1.35, 2.6, -2.2).repeated(4, z=1.47)
    tanker = banded(cylinder(1.25, 6.2, YELLOW, 8, "z"), INK, "z", -2, 2, 5).at(y=2.4)
    logs = cylinder(0.62, 6.4, WOOD, 6, "z")
    return _train(engine, [_wagon(coach), _wagon(tanker), _wagon(logs.at(0.62, 1.8).mirrored() + logs.at(y=2.85))])


def express():
    def car(nose):
        sections = [(-3.55, 2.8, 0.4, 3.6), (1, 2.8, 0.4, 3.6), *nose]
        body = hull(sections, WHITE, 0.6).striped(PINK, "y", 1, 1.6).bottomless()
        return (
            body
            + _on_sides(rectangle(1.1, 0.8), "#3dffd0", 1.4, 2.35, -2.6).repeated(3 if nose[1:] else 4, z=1.6).glowing()
        )

    engine = car([(2.6, 2.6, 0.4, 2.6), (4.2, 1.6, 0.4, 1.2)]).painted(
        INK, lambda f: 0.3 < f.normal.z < 0.8 and f.centre.y > 2.6
    )
    return _train(engine, [car([(3.55, 2.8, 0.4, 3.6)])] * 3)


def ore_train():
    tub = block(2.3, 1.8, 5.2, "#8a6a70", top=(1.25, 1.2)).at(y=1.2).striped(YELLOW, "y", 2.6, 3)
    ore = Solid.of(dome(1.25, color, 5, 2).at(0, 2.9, z) for z, color in ((-1.8, ORANGE), (0, YELLOW), (1.8, ORANGE)))
    drill = banded(lathe([(1.5, 0), (0, 3)], STEEL, 8, "z"), RED, "z", 0, 3, 5).at(0, 2.2, 1.6)
    cab = block(2.8, 2.8, 4.6, ORANGE, bevel=0.25).at(0, 1.1, -0.8) + _on_sides(
        rectangle(2.4, 0.9), GLASS, 1.4, 3, -0.8
    )
    return _train(_wagon(cab + drill), [_wagon(tub + ore.bottomless().glowing())] * 3)


def _tracks():
    belt = profile([(-2.6, 0), (2.6, 0), (3.3, 0.9), (2.9, 1.4), (-2.9, 1.4), (-3.3, 0.9)], 1.1, RUBBER, 0.1).at(1.7)
    return belt.mirrored() + _on_sides(circle(0.48, 8), STEEL, 2.25, 0.68, -2.2).repeated(5, z=1.1)


def tank(color):
    body = hull([(-3.1, 4.2, 1.3, 1.9), (-2.4, 4.6, 1.2, 2.3), (1.9, 4.6, 1.2, 2.3), (3.3, 4.2, 1.3, 1.6)], color, 0.35)
    body += hazard_board(3.6, 0.5).turned(y=-90).at(2.32, 1.62, -0.3).mirrored()
    gun = lathe(
        [(0.45, 0), (0.3, 0.6), (0.28, 3, RED), (0.48, 3.05), (0.48, 3.7, INK), (0.25, 3.7)], shade(color, 0.25), 6, "z"
    )
    head = lathe([(1.7, 0), (1.75, 0.6), (1.2, 1.4)], color) + dome(0.6, shade(color, 0.25), 6, 2).at(0, 1.4, -0.2)
    head += _on_sides(star(0.42, 0.18, 5), WHITE, 1.64, 0.4)
    turret = Node("Turret", head, Node("Barrel", gun, at=(0, 0.75, 1.3)), at=(0, 2.3, -0.3))
    return group(Node("Body", _tracks() + body, turret))


def _cab(color, y, z):
    cab = block(2.6, 1.9, 2.3, GLASS, top=(0.88, 0.85)) + block(2.9, 0.35, 2.6, color, bevel=0.1).at(y=1.9)
    pillars = block(0.25, 1.9, 0.25, color).at(1.22, 0, -1.05).repeated(2, z=2.1).mirrored()
    return (cab + pillars + dome(0.35, "#ff3048", 6, 2).glowing().at(y=2.25)).at(0, y, z)


def _worker(color, running_gear, tool, tool_at):
    """A works vehicle with its tool in front."""
    body = block(3.2, 1.5, 5, color, bevel=0.25).at(0, 1.1, -0.5) + post(0.18, 1.8, GUNMETAL).at(1, 2.6, 1.2)
    body += hazard_board(3.8, 0.55).turned(y=-90).at(1.62, 2, -0.5).mirrored() + _cab(color, 2.6, -1)
    return group(Node("Body", body + running_gear, Node("Tool", tool, at=tool_at)))


def harvester():
    reel = cylinder(0.3, 5, GUNMETAL, 5, "x") + box((5, 0.14, 0.5), STEEL).at(y=0.9).around(5, "x")
    reel += profile(star(1.25, 0.7, 6), 0.2, RED).at(2.5).mirrored()
    wheels = _axle(1.15, 4.2, YELLOW, 0.6) + _axle(0.75, 3.9, YELLOW, -2.2)
    return _worker(GREEN, wheels, reel, (0, 1.3, 3.2))


def snowplough():
    blade = profile([(0.9, -1), (0, -0.3), (0, 0.5), (0.6, 1.3), (0.2, 1.3), (-0.5, 0.5), (-0.5, -1)], 5, RED)
    return _worker(ORANGE, _tracks(), banded(blade, WHITE, "x", -2.5, 2.5, 5), (0, 1.05, 3.5))


def steamroller():
    drum = cylinder(1.4, 4.2, STEEL, 10, "x", 0.15) + _on_sides(star(1, 0.5, 5), RED, 2.1, 0)
    return _worker(YELLOW, _axle(1.1, 4, RED, -1.7), drum, (0, 1.4, 2.7))


def models():
    return {
        "Railway": railway(),
        "SteamTrain": steam_train(),
        "Express": express(),
        "OreTrain": ore_train(),
        "Tank": tank(OLIVE),
        "DarkTank": tank("#8a5a9a"),
        "Harvester": harvester(),
        "Snowplough": snowplough(),
        "Steamroller": steamroller(),
    }
