"""The developers' scene for tuning a suspension, with the panels of its tools."""

import math

from kit import ui
from kit.palette import BLUE, INK, SKY, SLATE, STEEL, WHITE

SCREEN = [960, 540]
CAR = "Entities/Car/Buggy"
AERIAL_BONES = 4


def _text(name, text="", color=WHITE, font=11, **how):
    return ui.label(name, text, "heading", font=font, color=color, **how)


def _plate(name, color, *children, corner=0.25, **how):
    return ui.image(name, "rounded", *children, color=color, Image={"borderScale": corner}, **how)


def _overlay(name, child):
    canvas = ui.canvas(child, name=name)
    canvas["components"]["Canvas"]["minSize"] = SCREEN
    return canvas


def _slider():
    track = ui.touch_area(
        "Slider",
        _plate("Groove", SLATE, corner=0.08, size=(0, 4)),
        _plate("Handle", SKY, corner=0.15, size=(0, -6)),
        size=(84, 0),
        anchor="right",
        at=(-80, 0),
        Scrollbar={"handle": "./Handle", "handleShare": 0.12},
    )
    label = _text("Label", align="Left", size=(108, 0), anchor="left", pivot="left")
    value = _text("Value", color=SKY, align="Right", size=(36, 0), anchor="right", pivot="right")
    return ui.node("TuningSlider", label, track, value, size=(234, 18))


def _panel():
    box = _plate(
        "Box",
        SLATE,
        ui.image("Tick", "icon_tick_white", size=13),
        corner=0.12,
        size=(14, 14),
        anchor="left",
        pivot="left",
    )
    toggle = ui.touch_area(
        "ShowCarBody",
        box,
        _text("Label", "Show car body", align="Left", size=(-20, 0), at=(10, 0)),
        size=(234, 20),
        anchor="bottom",
        at=(0, 48),
        Toggle={"mark": "./Tick"},
    )
    hints = [
        _text("Hint", hint, STEEL, align="Left", size=(234, 14), anchor="bottom", at=(0, y))
        for hint, y in (("Press C to Slow-Mo", 28), ("Hold RMB to free cam", 14))
    ]
    sliders = ui.column("Sliders", spacing=0, align="Top", size=(0, -14))
    corner = dict(anchor="top_left", pivot="top_left", at=(2, -10))
    return _overlay("TuningPanel", _plate("Panel", f"{INK}e8", sliders, toggle, hints, size=(250, 340), **corner))


def _camera_modes():
    place = dict(size=(400, 60), anchor="top", pivot="top_left", at=(-225, -10))
    return _overlay("CameraModes", ui.grid("Modes", cell=(130, 28), spacing=(4, 4), columns=3, **place))


def _camera_mode():
    parts = _plate("Chosen", BLUE, size=(0, 0), active=False), _text("Label", font=13, size=(-8, 0))
    return _plate("CameraMode", f"{INK}e8", parts, size=(130, 28), takes_hits=True, Button={})


def _viewpoint(name, at, toward):
    x, y, z = (b - a for a, b in zip(at, toward))
    turn = [round(math.degrees(angle), 1) for angle in (math.atan2(-y, math.hypot(x, z)), math.atan2(x, z), 0)]
    return {"name": name, "position": at, "rotation": turn}


def _aerial():
    """A chain of spring bones in a breeze, which is seen by its debug shapes alone."""
    chain = {"name": f"Aerial{AERIAL_BONES}", "position": [0, 0.3, 0]}
    for index in reversed(range(AERIAL_BONES)):
        chain = {"name": f"Aerial{index}", "position": [0, 0.3 if index else 0, 0], "children": [chain]}
    bones = [{"transform": f"Aerial{index}", "FixTransform": f"Aerial{index + 1}"} for index in range(AERIAL_BONES)]
    skeleton = {"SpringBones": bones, "RandomGravity": [0.008, 0, 0.008], "debugShapes": "."}
    components = {"DebugShapes": {}, "SpringSkeleton": skeleton}
    return {"name": "Aerial", "position": [-0.45, 0.85, 1.2], "components": components, "children": [chain]}


def _scene():
    points = {
        "FixCamPointFront": ([0.6, 1.4, 6], [0.6, 0.8, 0]),
        "FixCamPointRear": ([-0.6, 1.6, -6], [-0.6, 0.8, 0]),
        "FixCamPointWheelFront": ([2.2, 0.6, 3.4], [0.9, 0.5, 1.3]),
        "FixCamPointWheelRear": ([2.2, 0.6, -3.4], [0.9, 0.5, -1.2]),
    }
    car = ui.include(
        CAR,
        "Car",
        components={"GUI_Parameters": {"CarBody": "CarTrunk/CarBody", "ShowGUI": True, "ShowCarBody": True}},
        children=[{"name": "Focus", "position": [0, 0.9, 0]}, _aerial()]
        + [_viewpoint(name, *line) for name, line in points.items()],
    )
    orbit = {"target": "Focus", "rotX": -125, "rotY": 18, "DistanceCam": 8, "MinDistance": 4, "MaxDistance": 12}
    camera = {"Camera": {"fieldOfView": 45}, "CameraController": orbit | {name: name for name in points}}
    ground = {"layer": "Road", "components": {"BoxCollider": {"center": [0, -2, 0], "size": [40, 4, 40]}}}
    return {
        "components": {"Environment": {"skybox": "Entities/Map/Skybox/Showroom", "fog": False, "levelShadows": False}},
        "children": [
            {"name": "Showroom", "model": "Models/Showroom", **ground},
            car,
            {"name": "MainCamera", "rotation": [orbit["rotY"], orbit["rotX"], 0], "components": camera},
        ],
    }


def views():
    tools = {"TuningPanel": _panel, "TuningSlider": _slider, "CameraModes": _camera_modes, "CameraMode": _camera_mode}
    return {"Scenes/TuningScene": _scene()} | {f"UI/Prefabs/Debug/{name}": make() for name, make in tools.items()}
