"""The skeleton that all figures share. A limb hangs along -y from its joint, and a pose is how the limbs are turned."""

from typing import NamedTuple

from kit.model import Node
from kit.palette import GUNMETAL, NAVY, RUBBER, WHITE, YELLOW
from kit.shapes import box, cone, sphere, tube

from .heads import SKIN

PELVIS, HEAD = "Bip001 Pelvis", "Bip001 Head"
LEFT_ARM, RIGHT_ARM = "Bip001 L UpperArm", "Bip001 R UpperArm"
LEFT_LEG, RIGHT_LEG = "Bip001 L Thigh", "Bip001 R Thigh"
BONES = [PELVIS, HEAD, LEFT_ARM, RIGHT_ARM, LEFT_LEG, RIGHT_LEG]
ARM_LENGTH = 0.44
HEAD_CENTRE = 0.27  # above the neck


class Pose(NamedTuple):
    left_arm: tuple
    right_arm: tuple
    legs: tuple = (0, 0, 0)


DRIVING = Pose((-75, 10, 0), (-75, -10, 0), (-80, 0, 0))
MANNING = Pose((-90, 20, 0), (-90, -20, 0))
FIGHTING = Pose((-20, 0, -35), (0, 0, 160))
CHEERING = Pose((0, 0, -140), (0, 0, 140))


def hero(head, jacket):
    torso = box((0.46, 0.52, 0.34), jacket, 0.08, top=(1.15, 1)).at(y=0.22)
    arm = tube([(0, 0.04, 0), (0.05, -0.2, -0.03), (0, -0.38, 0)], [0.1, 0.085, 0.07], jacket)
    arm += sphere(0.1, WHITE, 5, 3).at(y=-ARM_LENGTH)
    leg = box((0.17, 0.42, 0.19), NAVY).at(y=-0.2) + box((0.19, 0.13, 0.3), RUBBER).at(0, -0.46, 0.05)
    return _skeleton(head, torso, arm, leg, DRIVING)


def bandit(head, vest, pose):
    """Many are on the road at once, so they are cut more coarsely."""
    torso = box((0.42, 0.5, 0.32), vest, top=(1.35, 1.1)).at(y=0.22).striped(YELLOW, "y", -1, 0.06)
    arm = cone(0.09, ARM_LENGTH + 0.08, SKIN, 4, tip=0.11).turned(x=180).at(y=0.03)
    leg = box((0.2, 0.52, 0.26), GUNMETAL, top=(0.9, 0.7)).at(y=-0.26)
    return _skeleton(head, torso, arm, leg, pose)


def _skeleton(head, torso, arm, leg, pose):
    grip = Node("Point_R", at=(0, -ARM_LENGTH, 0), turn=(90, 0, 0))  # what is held there carries on along the arm
    pelvis = Node(
        PELVIS,
        torso,
        Node(HEAD, head.at(y=HEAD_CENTRE), at=(0, 0.45, 0)),
        Node(LEFT_ARM, arm.flipped(), at=(-0.3, 0.36, 0), turn=pose.left_arm),
        Node(RIGHT_ARM, arm, grip, at=(0.3, 0.36, 0), turn=pose.right_arm),
        Node(LEFT_LEG, leg, at=(-0.12, 0, 0), turn=pose.legs),
        Node(RIGHT_LEG, leg, at=(0.12, 0, 0), turn=pose.legs),
    )
    return Node("", Node("Bip001", pelvis))
