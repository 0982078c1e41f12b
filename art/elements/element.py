"""What the catalogue knows of an element, and the parts that templates are made of."""

from typing import Callable, NamedTuple

from kit.animation import clip, show, write_animator

ROAD_WIDTH = 16
# The types that share another's folder.
FOLDERS = {
    "JumpingPlatform": "Accelerator",
    "TrapTutorial": "Trap",
    "Drop": "Cliff",
    "ClearCD": "UsageItem",
    "Health": "UsageItem",
}
FEELER_SLANT = 0.8  # along the road, for each unit of height
KINEMATIC = {"kinematic": True, "gravity": False}


class Element(NamedTuple):
    name: str
    type: str  # its component is "MapElement" and this
    template: Callable[[], dict]  # also writes the animator
    size: tuple = (0, 0)  # how much of the road it takes, across and along
    count: int = 1  # what it offers an urgent task: loose pieces, or pushes of a boost
    timed: bool = False  # a trap that leaves its place open part of the time
    motion: str = ""  # of a set-piece: "flies", "rolls" or "rises"
    scale: float = 1  # that levels give it

    def enlarged(self, scale):
        """For what is too small to be read a second ahead."""
        return self._replace(scale=scale, size=tuple(side * scale for side in self.size))

    @property
    def path(self):
        return f"Entities/MapElement/{FOLDERS.get(self.type, self.type)}/{self.name}"


def model(name):
    return f"Models/Elements/{name}"


def box(size, center=(0, 0, 0), **fields):
    return {"BoxCollider": {"center": list(center), "size": list(size), **fields}}


def sphere(radius, center=(0, 0, 0), **fields):
    return {"SphereCollider": {"center": list(center), "radius": radius, **fields}}


def zone(component, size=(1, 1, 1), center=(0, 0, 0), **fields):
    """A root that senses cars. The level file sizes the zone of whatever is launched."""
    return {"layer": "Sensor", "components": {component: fields, **box(size, center, trigger=True)}}


def overhead(root, width, height):
    """What the car drives under: the children of `root` turn see-through before they can hide it from the camera.

    The camera's feeler slants down to the car, so the collider reaches back to where that passes at this height.
    """
    reach = height * FEELER_SLANT
    collider = box((width, 0.5, reach), (0, height, -reach / 2))
    return root | {"layer": "CameraIgnore", "components": root["components"] | collider}


def impact(effect, sound, **fields):
    return {"ImpactShow": {"effect": effect, "sound": sound, **fields}}


def animator(name, states, transitions=()):
    return {"Animator": write_animator(f"Animations/Elements/{name}", states, transitions)}


def looping(name, seconds, *tracks):
    return animator(name, {"loop": clip(seconds, *tracks, loop=True)})


def blink(node, seconds, first=True):
    """On for one half of the time, and off for the other."""
    return show(node, (0, first), (seconds / 2, not first))


def warning_sign(x, z):
    return {"name": "Sign", "model": model("WarningSign"), "position": [x, 0, z]}
