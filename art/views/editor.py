"""The map editor's scene and the entry of its list. Like every developer's screen it is wide, and in English only."""

from kit import ui
from kit.palette import INK, NAVY, SKY, WHITE, mix
from themes.layout import KERB, THEMES

SCREEN = [1600, 1000]
ENTRY = (300, 400)
SIDEBAR = 340
ROW = 64  # of the dropdown's list


def _entry():
    model = ui.node("mapNode", at=(0, -100), scale=6.5)
    return ui.node(
        "EditorSceneMapItem",
        ui.image("bg", "rounded", size=(0, -16), color=NAVY, takes_hits=True),
        ui.image("Window", None, model, size=(-24, -100), at=(0, 30), color=mix(SKY, WHITE, 0.55), Mask={}),
        ui.label("name", size=(-24, 48), anchor="bottom", at=(0, 44)),
        size=ENTRY,
        anchor="top",
        pivot="top",
        CanvasGroup={},
        ScrollRectDrag={"NeedClickUpSound": False},  # the editor runs without the application, which owns the sound
    )


def _dropdown():
    words = dict(align="Left", font=32, size=(-90, -16), at=(-20, 0))
    item = ui.touch_area(
        "Item",
        ui.label("ItemLabel", "", "heading", **words),
        ui.image("Tick", "icon_tick", size=36, anchor="right", at=(-36, 0)),
        size=(0, ROW),
        Toggle={"mark": "./Tick"},
    )
    options = ui.scroll("Template", item, size=(0, ROW * len(THEMES)), anchor="bottom", pivot="top", active=False)
    options["components"]["Image"] = {"sprite": "Game/rounded", "takesHits": True}
    return ui.image(
        "Dropdown",
        "rounded",
        ui.label("Label", "", "heading", **words),
        ui.image("Arrow", "icon_down", size=36, anchor="right", at=(-36, 0)),
        options,
        size=(ENTRY[0], ROW),
        anchor="top",
        at=(0, -52),
        takes_hits=True,
        Dropdown={"caption": "./Label", "list": "./Template", "item": "./Item"},
    )


def _button(name, meaning, text, width=180):
    """A plain button, without the game's feedback."""
    words = ui.label("Text", text, font=28, size=(-24, -30), at=(0, 4))
    look = dict(takes_hits=True, Image={"borderScale": 0.7})
    return ui.image(name, f"button_{meaning}", words, size=(width, 70), Button={}, **look)


def _canvas():
    segments = ui.scroll("MapScrollView", content_size=ENTRY, size=(ENTRY[0], -96), at=(0, -48))
    scrollbar = ui.image(
        "Scrollbar",
        "rounded",
        ui.node(
            "Track", ui.image("Handle", "rounded", size=(0, 0), color=SKY, Image={"borderScale": 0.5}), size=(-12, -12)
        ),
        size=(44, -260),
        anchor="right",
        at=(-46, 0),
        color=f"{INK}c0",
        takes_hits=True,
        Image={"borderScale": 0.7},
        Scrollbar={"handle": "./Handle", "vertical": True},
    )
    buttons = [_button("open", "off", "Open"), _button("save", "off", "Save")]
    buttons += [_button("saveAllLevels", "off", "Save all"), _button("removeLast", "danger", "Remove last", 240)]
    canvas = ui.canvas(
        ui.touch_area("fullscreenEvent", UIEvent={}),
        ui.image("Sidebar", None, segments, _dropdown(), size=(SIDEBAR, 0), anchor="left", pivot="left", color=INK),
        ui.row("Buttons", buttons, align="Right", size=(900, 70), anchor="bottom_right", pivot="right", at=(-24, 59)),
        ui.label("mapLength", "0 m", "title", align="Right", size=(400, 70), anchor="top_right", at=(-228, -60)),
        ui.label(
            "Hint",
            "Click a segment to add it to the road",
            "small",
            align="Left",
            size=(640, 40),
            anchor="top_left",
            pivot="left",
            at=(SIDEBAR + 28, -52),
        ),
        scrollbar,
    )
    canvas["components"]["Canvas"]["minSize"] = SCREEN
    return canvas


def _collider(name, layer, center, size):
    return {"name": name, "layer": layer, "components": {"BoxCollider": {"center": center, "size": size}}}


def _world():
    lens = {"fieldOfView": 45, "far": 400, "clear": "color", "background": NAVY, "ignoreLayers": ["CustomShadowMap"]}
    camera = {"name": "MainCamera", "rotation": [48, 0, 0], "components": {"Camera": lens}}
    from_above = {"orthographic": True, "clear": "color", "background": WHITE, "layers": ["CustomShadowMap"]}
    colliders = [_collider("road", "Road", [0, -2, 0], [2 * KERB, 4, 80])]
    for name, side in (("lboundary", -1), ("rboundary", 1)):
        colliders.append(_collider(name, "Boundary", [side * (KERB + 2), 20, 0], [4, 80, 80]))
    return [
        # The camera's own z is that of the segment that it looks at; its rig holds it back, and beside the list.
        {"name": "CameraRig", "position": [-14, 74, -58], "children": [camera]},
        {"name": "ShadowMapCamera", "components": {"Camera": from_above | {"enabled": False}}},
        {"name": "MapRoot", "components": {"GameWorldMap": {}}},
        {"name": "CommonCollider", "children": colliders},
    ]


def views():
    scene = {
        "components": {
            "Environment": {"skybox": "Entities/Map/Skybox/Meadow", "fog": False},
            "EditorScene": {"filePathRoot": "Entities/Map"},
        },
        "children": [{"name": "Art3D", "children": _world()}, _canvas()],
    }
    return {"Scenes/EditorScene": scene, "UI/Prefabs/EditorScene/EditorSceneMapItem": _entry()}
