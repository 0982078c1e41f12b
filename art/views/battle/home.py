"""What lies over the idling car: the level's title, the ways to the other screens, and the player's money."""

from kit import ui
from kit.palette import INK, SLATE

TILE = 124
FIRST_TILE_Y, TILE_STEP = -375, 180


def _tile_place(side, row):
    return dict(anchor=f"top_{side}", at=(84 if side == "left" else -84, FIRST_TILE_Y - TILE_STEP * row))


def _tile(name, meaning, icon, place, text=None, label_name=None, dot=None):
    """A square button with its word across its lower edge."""
    symbol = ui.image(f"{name}Icon", icon, size=TILE * 0.74, at=(0, 12))
    word = text and ui.label(label_name or f"{name}Label", text, "small", font=28, at=(0, -50), size=(152, 38))
    parts = symbol, word, dot and ui.alert_dot(dot)
    return ui.image(name, f"button_{meaning}", parts, size=(TILE, TILE), takes_hits=True, **place, **ui.pressable())


def _developer_strip():
    def key(name, text, width=84):
        return ui.button(name, "off", text, size=(width, 60), font=24)

    field = ui.image(
        "CSL_InputField",
        "well",
        ui.label("Placeholder", "Level key", "caption", color=SLATE, size=(-20, -12)),
        ui.label("Text", "", "body", font=26, size=(-20, -12)),
        size=(190, 60),
        takes_hits=True,
        InputField={"label": "./Text", "placeholder": "./Placeholder"},
    )
    steps = [key("CSL_Pre10", "-10"), key("CSL_Pre1", "-1"), key("CSL_Next1", "+1"), key("CSL_Next10", "+10")]
    return ui.column(
        "CheatingSelectLevel",
        ui.row("Steps", steps, size=(400, 60)),
        ui.row(
            "Tools", field, key("CSL_LoadBtn", "Load", 100), key("CSL_ShowAdDebugger", "Ads"), spacing=8, size=(400, 60)
        ),
        spacing=24,
        anchor="top",
        at=(0, -400),
        size=(400, 150),
        active=False,
    )


def layer():
    top = ui.node(
        "HomeTop",
        ui.image("Dusk", "fade_down", anchor="top", pivot="top", at=(0, 120), size=(0, 620), color=f"{INK}70"),
        ui.label("LevelNameLabel", "@3001", "hero", font=76, anchor="top", at=(0, -140), size=(500, 90)),
        ui.node("LevelMark", anchor="top", at=(0, -250), size=(720, 100)),
        _developer_strip(),
    )
    middle = ui.node(
        "HomeMid",
        _tile("CarSceneBtn", "cash", "icon_garage", _tile_place("left", 0), "@3002", dot="NewDot"),
        _tile("ChallengeBtn", "special", "icon_trophy", _tile_place("left", 1), "@26046"),
        _tile("SigninBtn", "plain", "icon_calendar", _tile_place("right", 0), "@5001", "SigninBtnBtnLabel", "SignDot"),
        ui.node("MoreGameNode", size=(TILE, TILE), **_tile_place("right", 1)),
        _tile("OppoEnter", "go", "icon_star", _tile_place("left", 2)),
    )
    bottom = ui.node("HomeBottom", anchor="bottom", pivot="bottom", size=(0, 300))
    return ui.node("HomeLayer", top, middle, bottom, CanvasGroup={})


def _corner_button(name, icon, icon_name, x):
    """Slides in and out across the left edge."""
    face = ui.image(f"{name}Face", "round_plain", ui.image(icon_name, icon, size=54, at=(0, 3)), size=88, at=(8, 0))
    return ui.touch_area(name, face, anchor="top_left", pivot="left", at=(x, -137), size=(116, 104), **ui.pressable())


def _start_hint():
    sweep = ui.bob(0, 0.9) | {"to": [200, 0, 0]}
    track = ui.image("Track", "rounded", size=(270, 18), color=f"{INK}90", Image={"borderScale": 0.4})
    ends = [
        ui.image(f"Arrow{side}", f"icon_{side}", size=46, at=(x, 0)) for side, x in (("left", -150), ("right", 150))
    ]
    finger = ui.image("Finger", "finger", size=92, at=(-90, -34), TweenAnimation=sweep)
    words = ui.label("drag2PlayLabel", "@3007", "button", at=(0, 62), size=(600, 56), TweenAnimation=ui.pulse(1.05))
    return ui.node(
        "drag2Play", words, track, ends, finger, anchor="bottom", at=(0, 362), size=(600, 180), CanvasGroup={}
    )


def static_layer():
    return ui.node(
        "StaticLayer",
        _corner_button("GameSettingBtn", "icon_pause", "GameSettingIcon", -130),
        _corner_button("HomeSettingBtn", "icon_gear", "HomeSettingIcon", 0),
        _start_hint(),
        CanvasGroup={},
    )


def top_layer():
    size = (196, 56)
    flags = ui.node("FlagNode", ui.currency_pill("FlagBg", "flag", "FlagLabel", size=(150, 56)), size=(150, 56))
    cash = ui.currency_pill("CashBg", "cash", "CashLabel", size=size)
    diamonds = ui.currency_pill("DiamondBg", "diamond", "DiamondLabel", size=size)
    money = ui.row("TopTop", cash, diamonds, flags, spacing=44, anchor="top", at=(8, -48), size=(0, 70))
    return ui.node("TopLayer", money, CanvasGroup={})
