"""A weapon's card in the store. Its one button hangs over its lower edge."""

from kit import ui
from kit.palette import INK, WHITE, YELLOW

CELL_SIZE = (188, 296)
CARD = dict(size=(176, 222), at=(0, 22))
BUTTON = dict(size=(166, 88), at=(0, -98))
THIN = {"borderScale": 0.8}


def _in_list(placement=None, **fields):
    """A button that lets a drag scroll the list."""
    advert = {"adTrack": placement} if placement else {}
    return {"takes_hits": True, "ScrollRectDrag": {"dragAction": "Scale", **advert, **fields}}


def _caption(name, text):
    return ui.label(name, text, "small", font=21, at=(0, 24), size=(136, 24))


def _price(name, text=""):
    return ui.label(name, text, font=32, at=(22, -6), size=(96, 36))


def _coin(name, sprite):
    return ui.image(name, sprite, size=44, at=(-48, -6))


def _buy():
    def priced_in(currency):
        parts = _coin(f"{currency}Icon", f"icon_{currency.lower()}"), _price(f"{currency}CostLabel")
        return ui.image(f"{currency}Layer", f"button_{currency.lower()}", parts, size=(0, 0), Image=THIN)

    parts = priced_in("Diamond"), priced_in("Cash"), _caption("BuyBtnLabel", "@2005")
    return ui.image("BuyBtn", None, parts, color="#00000000", **BUTTON, **_in_list())


def _upgrade():
    return ui.image(
        "UpgradeBtn",
        "button_cash",
        _coin("UpgradeIcon", "end_money"),
        _caption("UpgradeBtnLabel", "@2004"),
        _price("UpgradeCostLabel"),
        _price("UpgradeAdsLabel", "@2020"),
        Image=THIN,
        **BUTTON,
        **_in_list("ad_reward_weapon_levelup"),
    )


def _equip():
    word = ui.label("EquipBtnLabel", "@2003", "button", font=38, at=(0, 5), size=(134, 48))
    return ui.image("EquipBtn", "button_go", word, Image=THIN, **BUTTON, **_in_list())


def _lock():
    lock = ui.image("Lock", "icon_lock", size=64, anchor="top_right", at=(-38, -42))
    return ui.image("OpenIcon", "rounded", lock, size=(-6, -6), color=f"{INK}60")


def weapon_item():
    halo = ui.image("Light", "highlight", size=(190, 236), at=CARD["at"], color=WHITE, TweenAnimation=ui.blink(0.7))
    card = ui.image(
        "Bg",
        "store_frame_1",
        ui.image("Glow", "glow", size=190, at=(0, 14)),
        ui.image("Icon", "Icons/weapon_Cannon", at=(0, 13)),
        _lock(),
        ui.label("LevelLabel", "", "small", align="Left", at=(-20, 83), size=(100, 30)),
        ui.label("StateLabel", "", "small", font=24, at=(0, -58), size=(148, 28)),
        ui.image("Tag", "icon_tick", size=52, anchor="top_right", at=(-30, -28)),
        ui.alert_dot("NewDot", at=(-16, -14)),
        **CARD,
        **_in_list(),
    )
    opens = ui.label("OpenLabel", "", "small", font=30, color=YELLOW, at=(0, -116), size=(184, 40))
    return ui.node("WeaponItem", halo, card, opens, ui.node("BtnsLayer", _buy(), _upgrade(), _equip()), size=CELL_SIZE)
