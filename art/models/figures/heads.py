"""Heads, each centred on the origin. They are what tells one figure from another."""

from kit.palette import CREAM, GLASS, GUNMETAL, INK, NAVY, ORANGE, PINK, RED, SAND, WHITE, WOOD, YELLOW, mix, shade
from kit.shapes import box, decal, dome, lathe, profile, rectangle, sphere, star, tube

SKIN = mix(SAND, PINK, 0.15)
DARK_SKIN = mix(WOOD, SAND, 0.15)
RADIUS = 0.3


def _face(hair, skin=SKIN):
    ball = sphere(RADIUS, skin, 8, 5).painted(hair, lambda face: face.centre.z < -0.05 and face.centre.y > -0.2)
    eyes = decal(rectangle(0.055, 0.1, 0.015), INK, "z").at(0.07, 0.02, 0.268).mirrored()
    smile = decal([(-0.08, 0), (0.08, 0), (0.04, -0.06), (-0.04, -0.06)], WHITE, "z").turned(x=34).at(0, -0.1, 0.263)
    return ball + eyes + smile


def _glasses(color):
    return box((0.42, 0.12, 0.12), color, top=(1.1, 1)).at(0, 0.03, 0.23)


def helmet(color, stripe, visor=NAVY):
    def is_visor(face):
        return face.centre.z > 0.12 and abs(face.centre.y) < 0.06

    shell = sphere(0.34, color, 10, 5).painted(visor, is_visor)
    return shell.striped(stripe, "x", -0.07, 0.07, lambda face: not is_visor(face) and face.centre.y > -0.2)


def finned_helmet():
    fin = [(0.24, 0.2), (0.14, 0.48), (0.02, 0.36), (-0.14, 0.5), (-0.2, 0.3), (-0.42, 0.32), (-0.3, 0)]
    return helmet(ORANGE, WHITE) + profile(fin, 0.07, YELLOW)


def cowboy_hat():
    hat = lathe([(0.5, 0.14), (0.25, 0.16, RED), (0.24, 0.24, CREAM), (0.2, 0.44), (0, 0.4)], CREAM, 8)
    return _face(WOOD) + hat.warped(lambda p: (p.x, p.y + p.x * p.x * 0.6, p.z))


def quiff():
    sweep = [(0, 0.08, -0.2), (0, 0.24, -0.02), (0, 0.34, 0.26), (0, 0.46, 0.42)]
    return _face(RED) + tube(sweep, [0.17, 0.22, 0.16, 0.04], RED, 6) + _glasses(INK)


def peaked_cap():
    cap = lathe([(0.28, 0.1), (0.28, 0.18, NAVY), (0.36, 0.29), (0, 0.33)], WHITE, 8)
    peak = box((0.36, 0.03, 0.2), INK).turned(x=12).at(0, 0.11, 0.33)
    badge = decal(star(0.07, 0.035, 5), YELLOW, "z").turned(x=30).at(0, 0.22, 0.3)
    return _face(INK, DARK_SKIN) + cap + peak + badge


def paper_hat():
    hat = box((0.36, 0.22, 0.52), WHITE, top=(0.15, 1)).striped(PINK, "y", -1, -0.03).turned(z=-10).at(0.04, 0.31, 0)
    return _face(ORANGE) + hat


def flying_cap():
    cap = dome(0.33, WOOD, 8, 2).turned(x=-32)
    scarf = tube([(0.1, -0.26, -0.1), (0.3, -0.16, -0.4), (0.44, -0.24, -0.62)], [0.1, 0.09, 0.03], WHITE, 4)
    return _face(shade(WOOD, 0.3)) + cap + _glasses(GLASS).at(0, 0.14, -0.02) + scarf


def _masked_face():
    ball = sphere(RADIUS, SKIN, 6, 4).turned(y=30).painted(RED, lambda face: face.centre.y < 0)
    eye = decal([(0, -0.03), (0, 0.03), (0.15, 0.1), (0.13, -0.02)], INK, "z").turned(-20, 30).at(0.03, 0.06, 0.28)
    return ball + eye.mirrored()


def horned_helmet():
    horn = tube([(0.18, 0.16, 0), (0.42, 0.26, 0), (0.44, 0.54, 0.04)], [0.1, 0.08, 0], CREAM, 3)
    return _masked_face().painted(GUNMETAL, lambda f: f.centre.y > (0.2 if f.centre.z > 0.1 else 0)) + horn.mirrored()


def mohawk(color):
    crest = [(0.18, 0.2), (0.24, 0.48), (0.02, 0.38), (-0.1, 0.54), (-0.2, 0.3), (-0.42, 0.3), (-0.26, 0.04)]
    return _masked_face() + profile(crest, 0.1, color)
