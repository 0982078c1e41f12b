"""Below the car: the page marks, and the tray with the store or the ways to unlock the car."""

from kit import ui
from kit.palette import INK, PURPLE, WHITE, YELLOW
from models import fleet
from tables.store import OFFERS

from .cell import CELL_SIZE

BANNER_HEIGHT = 100  # kept clear for the advert banner
HEIGHT = 318
LIST_WIDTH = 768
LOOSE_PITCH = 204
DOT, DOT_GAP = 20, 18
SLOTS = {"LR": "@slot_sides", "T": "@slot_top", "FR": "@slot_ends"}


def page_arrow():
    dot = ui.alert_dot("NewDot", anchor="center", active=False)
    return ui.image(
        "CarPageArrow", "store_slide_right", dot, takes_hits=True, Image={"hitMargin": 20}, **ui.pressable()
    )


def page_dot():
    cover = ui.image("cover", "dot", size=30, color=YELLOW)
    return ui.image("CarPageIndex", "dot", cover, size=DOT, color=f"{WHITE}c0")


def _page_marks():
    cars = len(fleet.PLAYER_CARS)
    row = ui.row("CarPageLayer", spacing=DOT_GAP, size=(LIST_WIDTH, 72))
    size = (cars * (DOT + DOT_GAP) + DOT_GAP, 44)
    return ui.image("CarPageBg", "pill", row, anchor="top", at=(0, 116), size=size, Image={"borderScale": 44 / 56})


def _tab(code, text, place):
    """Code swaps its sprite for a taller one, which grows down behind the tray as much as up."""
    return ui.image(
        f"{code}Btn",
        "store_select_2",
        ui.image(f"{code}BtnIcon", f"Garage/slot_{code}", size=62, at=(-68, 0)),
        ui.label(f"{code}BtnLabel", text, "small", font=30, at=(29, 1), size=(126, 42)),
        ui.alert_dot(f"{code}NewDot", anchor="center", active=False),
        at=(232 * (place - 1), 0),
        takes_hits=True,
        Image={"hitMargin": 6},
        **ui.pressable("none", NeedClickUpSound=False),
    )


def _page(code):
    """A page that fits is centred. A longer one spreads its cards, so that one is cut by the edge of the screen."""
    width, height = CELL_SIZE
    fits = len(OFFERS[f"W{code}"]) * width <= LIST_WIDTH
    grid = dict(IsHorizontal=True, CellWidth=width if fits else LOOSE_PITCH, CellHeight=height, ShowAllCell=True)
    content = dict(content_name=f"{code}Content", content_size=CELL_SIZE)
    view = ui.scroll(f"{code}ScrollView", horizontal=True, ScrollRectSwapperGrid=grid | {"CellOffset": 16}, **content)
    size = (LIST_WIDTH if fits else 0, height)
    return ui.node(f"{code}ScrollLayer", view, at=(0, -10), size=size, active=code == "LR")


def _not_open():
    return ui.node(
        "CUnlockLevel",
        ui.image("Glow", "glow", size=(340, 260), at=(0, 36), color="#58c4ff60"),
        ui.image("Lock", "icon_lock", size=130, at=(0, 44)),
        ui.label("CUnlockLevelLabel", "", "button", at=(0, -72), size=(700, 60)),
        active=False,
    )


def _on_offer():
    heading = dict(style="button", font=38, at=(0, 82), size=(700, 52))
    size, y = (310, 112), -56
    trial = ui.tag("TrialTag", "@2018", PURPLE, (176, 50), "TrialLabel", anchor="top_right", at=(-76, 10), turn=-4)
    trial["components"]["TweenAnimation"] = ui.pulse(1.1)
    return ui.node(
        "CUnlockAds",
        ui.label("CUnlockAdsLabel", **heading),
        ui.label("GotLabel", "@2015", **heading),
        ui.button("CDiamondBtn", "diamond", "0", icon="icon_diamond", at=(-172, y), size=size),
        ui.advert_button("CAdsBtn", "ad_reward_game_gotAdsCount", "0", trial, at=(172, y), size=size),
        ui.button("CGotBtn", "go", "@2017", icon="icon_car", at=(0, y + 12), size=(400, 120)),
        active=False,
    )


def _banner_place():
    """A chequered band where no banner covers it. It reaches below the safe area."""
    checks = [ui.image("Checks", "checks", at=(128 * k, -16), anchor="top") for k in range(-5, 6)]
    band = ui.node("Band", checks, CanvasGroup={"alpha": 0.22})
    return ui.image("AdLayer", None, band, color=INK, takes_hits=True, anchor="bottom", pivot="top", size=(0, 400))


def tray():
    tabs = [_tab(code, text, place) for place, (code, text) in enumerate(SLOTS.items())]
    store = ui.node(
        "SelectWeapon",
        ui.node("PageBtnLayer", tabs, anchor="top", at=(0, 34), size=(LIST_WIDTH, 76)),
        ui.image("bg", "Garage/tray", size=(0, 0), takes_hits=True),
        ui.node("WeaponLayer", [_page(code) for code in SLOTS]),
        _not_open(),
        _on_offer(),
    )
    place = dict(anchor="bottom", pivot="bottom", at=(0, BANNER_HEIGHT), size=(0, HEIGHT))
    return ui.node("BottomLayer", _page_marks(), store, ui.node("LocatePos", size=(1, 1)), _banner_place(), **place)
