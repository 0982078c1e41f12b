"""The scene's tree: the camera rig, the map's root and the layers of the canvas."""

import math

import numpy as np

from kit import ui

from . import home, hud

# The battle view, from the player's car.
RIG = (0, 14, -17)
PITCH = 26
# The home screen's view. The scenery bears up to 40 degrees of yaw.
HOME_EYE = (7.3, 4.5, -9.4)
HOME_YAW, HOME_PITCH = -38, 16

ROAD_HALF_WIDTH = 8
RUN_OUT = 20000  # of floor after a win


def _turn(pitch=0, yaw=0):
    x, y = math.radians(pitch), math.radians(yaw)
    about_x = np.array([[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]])
    about_y = np.array([[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]])
    return about_y @ about_x


def _home_pose():
    """The home view as seen from the battle view, which is the camera's zero."""
    into_rig = _turn(PITCH).T
    turn = into_rig @ _turn(HOME_PITCH, HOME_YAW)
    angles = math.asin(-turn[1, 2]), math.atan2(turn[0, 2], turn[2, 2]), math.atan2(turn[1, 0], turn[1, 1])
    return dict(position=(into_rig @ np.subtract(HOME_EYE, RIG)).tolist(), rotation=list(map(math.degrees, angles)))


def _node(name, *children, components=None, **keys):
    parts = {"components": components, "children": list(children)}
    return {"name": name, **keys, **{key: value for key, value in parts.items() if value}}


def _camera_rig():
    camera = _node("MainCamera", **_home_pose(), components={"Camera": {"fieldOfView": 60, "near": 1, "far": 160}})
    breath = {"TweenAnimation": ui.bob(0.08, 2.4) | {"realTime": False}}
    pitch = _node("CameraPitch", _node("ShakeCamera", camera), rotation=[PITCH, 0, 0])
    breathing = _node("BreathCamera", pitch, components=breath)
    return _node("FollowCamera", breathing, position=RIG, components={"FollowCamera": {}})


def _run_out():
    def box(name, layer, x, y, width, height):
        shape = {"center": [x, y, RUN_OUT / 2 - 50], "size": [width, height, RUN_OUT]}
        return _node(name, layer=layer, components={"BoxCollider": shape})

    sides = (("lboundary", -1), ("rboundary", 1))
    walls = [box(name, "Boundary", side * (ROAD_HALF_WIDTH + 2), 20, 4, 80) for name, side in sides]
    return _node("CommonCollider", box("road", "Road", 0, -0.52, 2 * ROAD_HALF_WIDTH, 1), *walls, active=False)


def _canvas():
    layers = [
        home.layer(),
        hud.layer(),
        home.static_layer(),
        ui.node("PopLayer", CanvasGroup={}),
        home.top_layer(),
    ]
    return ui.canvas(ui.touch_area("FullScreenEvent", UIEvent={}), hud.hurt_flash(), ui.safe_area("UIRoot", layers))


def scene():
    world = _node("Art3D", _node("MapRoot", components={"GameWorldMap": {}}), _camera_rig(), _run_out())
    return _node("GameScene", world, _canvas(), components={"Environment": {"curve": [0, 0.0015]}, "GameScene": {}})
