"""The floor and the visible suspension: what is left on the road when the body has flown."""

from kit import chassis
from kit.model import Node
from kit.palette import GUNMETAL, INK, SLATE
from kit.shapes import box, cylinder, plate

FLOOR_WIDTH = 0.7
SPRING_LENGTH = 0.56
SPRING_LEAN = 20  # degrees from upright
CORNERS = {"FL": (0, -1), "FR": (0, 1), "RL": (1, -1), "RR": (1, 1)}  # axle and side


def frame(car, spring_color):
    """Wishbones and springs run along their own +z, which is the axis that the rig aims and stretches."""
    floor = box((FLOOR_WIDTH, 0.14, car.axles[0] - car.axles[1] + 0.5), GUNMETAL).at(0, 0.42, sum(car.axles) / 2)
    node = Node("Frame", floor)
    hinge_x = FLOOR_WIDTH / 2 - 0.1
    wishbone = plate([(-0.24, 0), (0.24, 0), (0, car.track / 2 - hinge_x)], 0.1, SLATE).at(y=-0.05)
    for corner, (axle, side) in CORNERS.items():
        z, radius = car.axles[axle], car.radii[axle]
        node.add(Node(f"Wishbone{corner}", wishbone, at=(side * hinge_x, radius, z), turn=(0, side * 90, 0)))
        if spring_color:
            top = (side * (car.track / 2 - radius * 0.6 - 0.22), radius + SPRING_LENGTH, z)
            node.add(Node(f"Spring{corner}", _coil(spring_color), at=top, turn=(90 - SPRING_LEAN, side * 90, 0)))
    return node


def _coil(color):
    coil = cylinder(0.1, SPRING_LENGTH, color, 5, "z").striped(INK, "z", -0.16, -0.08).striped(INK, "z", 0.06, 0.14)
    return coil.at(z=SPRING_LENGTH / 2)


def connect(rig, has_springs):
    """Hands the frame's moving parts to the fields of a template's suspension rig."""
    for corner in CORNERS:
        for part in ("Wishbone", "Spring") if has_springs else ("Wishbone",):
            rig[f"Wheel{corner}"][part] = part + corner
    if has_springs:
        # The rig gives a spring its modelled length at 0.4 of the travel, and a car rests at half of it.
        offset = chassis.SUSPENSION["suspensionDistance"] * 0.1
        rig.update(FrontSpringsOffset=offset, RearSpringsOffset=offset)
        rig.update(CompressionMultiplier=2, CompressionLimitMin=0.55, CompressionLimitMax=1.45)
