"""The garage: the scene, its paging marks and its store cell."""

from kit import ui

from .cell import weapon_item
from .header import header
from .showroom import showroom
from .tray import page_arrow, page_dot, tray

GLOOM = "#161c4a"  # the back of the room sinks into it, which leaves the light to the car


def _scene():
    screen = ui.canvas(
        ui.image("Vignette", "vignette", size=(0, 0), color=f"{GLOOM}70"),
        ui.image("Shade", "fade_down", anchor="top", pivot="top", size=(0, 330), color=GLOOM),
        ui.touch_area("FullScreenEvent", UIEvent={}),
        ui.safe_area("SafeArea", header(), tray()),
        ui.node("UIRoot"),
    )
    light = {"skybox": "Entities/Map/Skybox/Showroom", "fogColor": GLOOM, "levelShadows": False}
    return {"components": {"Environment": light, "CarScene": {}}, "children": [screen, showroom()]}


def views():
    return {
        "Scenes/CarScene": _scene(),
        "UI/Prefabs/CarScene/CarPageArrow": page_arrow(),
        "UI/Prefabs/CarScene/CarPageIndex": page_dot(),
        "UI/Prefabs/CarScene/WeaponItem": weapon_item(),
    }
