"""The offers of the home screen and the garage, and the bar that upgrades the fitted weapons."""

from kit import ui
from kit.palette import NAVY, ORANGE, YELLOW

FOLDER = "UI/Prefabs/GameScene"
BUTTON = dict(size=(420, 112), anchor="bottom", at=(0, 118))
INTRO_HEIGHT = 110


def _stage(*children):
    weapon = ui.image("WeaponIcon", "Icons/weapon_Hen_large", at=(0, -6), TweenAnimation=ui.bob(12))
    return ui.stage(weapon, *children, size=(560, 350), anchor="top", at=(0, -255))


def _sticker(name, *children, size=132):
    """On the upper left corner of the stage, clear of the close button."""
    return ui.image(name, "burst", *children, size=size, at=(-232, 112), turn=12, TweenAnimation=ui.pulse(1.1))


def _word_sticker(name, text):
    return _sticker(name, ui.label(f"{name}Label", text, "value", at=(0, 2), size=(92, 48)))


def _intro(text=""):
    return ui.label("IntroLabel", text, "body", anchor="top", at=(0, -440 - INTRO_HEIGHT / 2), size=(550, INTRO_HEIGHT))


def _weapon_card(name, title, color, sticker, *buttons):
    strength = ui.image(
        "Strength",
        "well",
        ui.label("BarNameLabel", "@2007", "heading", font=32, at=(-204, 1), size=(116, 44)),
        ui.bar("BarBG", {"BarPro": ORANGE}, size=(250, 38), amount=0.6, at=(-12, 0)),
        ui.label("BarNumLabel", "0", "heading", font=36, at=(170, 1), size=(96, 44)),
        ui.image("UpArrow", "store_attribute_up", at=(242, -3), TweenAnimation=ui.bob(8, 0.45)),
        size=(560, 76),
        anchor="top",
        at=(0, -596),
    )
    details = ui.node("IntroLayer", _intro(), strength)
    return ui.popup(name, title, _stage(sticker), details, *buttons, height=840, color=color)


def _trial():
    return _weapon_card(
        "TrialLayer",
        "@TrialPop01",
        "red",
        _word_sticker("TrialTag", "@TrialPop02"),
        ui.advert_button("TrialBtn", "ad_reward_game_trial", "@TrialPop03", icon_name="Image", **BUTTON),
        ui.button("GotBtn", "go", "@TrialPop04", icon="icon_garage", active=False, **BUTTON),
    )


def _new_weapon():
    store = ui.button("StoreBtn", "go", "@Trial2Pop04", icon="icon_garage", **BUTTON)
    return _weapon_card("NewWeaponLayer", "@Trial2Pop01", "purple", _word_sticker("Tag", "@Trial2Pop02"), store)


def _unlimited():
    calibre = ui.label("UnlimitTagLabel", "AA2", "small", font=22, at=(0, -32), size=(64, 28))
    return ui.popup(
        "UnlimitLayer",
        "@UnlimitPop01",
        _stage(_sticker("UnlimitTag", ui.image("Endless", "icon_endless", size=104, at=(0, 8)), calibre, size=148)),
        _intro("@UnlimitPop02"),
        ui.advert_button(
            "AdsBtn", "ad_reward_challengeUnlimit", "@UnlimitPop03", icon_name="Image", active=False, **BUTTON
        ),
        ui.button("GotBtn", "go", "@UnlimitPop04", **BUTTON),
        height=750,
        color="gold",
    )


def _diamonds():
    """Without its intro, code shortens the panel by that label's height."""
    pile = ui.image("DiamondIcon", "Results/diamond_heap", size=270, at=(0, 22), TweenAnimation=ui.bob(10))
    count = ui.label("CountLabel", "50", "hero", font=76, at=(0, -118), size=(300, 84))
    return ui.popup(
        "DiamondAdsLayer",
        "@GemsPop01",
        _stage(pile, count),
        _intro("@GemsPop02"),
        ui.advert_button("AdsBtn", None, "@GemsPop03", icon_name="Image", **BUTTON),
        height=750,
        color="blue",
    )


def _upgrade_item(name):
    price = dict(anchor="bottom", at=(0, 42))
    upgrade = ui.node(
        "LevelUpLayer",
        ui.label("LevelUpLabel", "@3004", "heading", font=24, anchor="bottom", at=(0, 88), size=(170, 30)),
        ui.image("CostBg1", "button_cash", size=(176, 60), Image={"borderScale": 0.6}, **price),
        ui.image("CostBg2", "end_money", anchor="bottom", at=(-50, 45)),
        ui.label("CostLabel", "100", font=32, anchor="bottom", at=(24, 46), size=(96, 40)),
    )
    level = dict(anchor="top", at=(0, -2))
    return ui.image(
        name,
        "card",
        ui.image("Glow", "glow", size=(170, 150), color=f"{YELLOW}c0", anchor="top", at=(0, -74)),
        ui.image("Icon", "Icons/weapon_Hen", size=112, anchor="top", at=(0, -72)),
        ui.image("LevelPlate", "tag", size=(116, 40), color=NAVY, **level),
        ui.label("LevelLabel", "@3003", "small", size=(100, 32), **level | {"at": (0, 0)}),
        upgrade,
        ui.label("MaxLabel", "@3006", color=YELLOW, size=(172, 48), active=False, **price | {"at": (0, 56)}),
        size=(204, 232),
        takes_hits=True,
        **ui.pressable(placement="ad_reward_weapon_levelup"),
    )


def _upgrade_bar():
    items = [_upgrade_item(f"{slot}Item") for slot in ("FR", "LR", "T")]
    return ui.row("UpgradeLayer", items, spacing=20, size=(660, 250), CanvasGroup={})


def views():
    made = (_trial(), _new_weapon(), _unlimited(), _diamonds(), _upgrade_bar())
    return {f"{FOLDER}/{view['name']}": view for view in made}
