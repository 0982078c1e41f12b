"""The calendar of daily gifts."""

from kit import ui
from kit.palette import INK, WHITE

SLOT = (180, 240)
GAP = 12
BUTTON_Y, BUTTON_HEIGHT = 81, 98  # where code puts "get"


def _slot(day, x, y, width=SLOT[0]):
    """Code colours the card and its words."""
    words = dict(size=(SLOT[0] - 28, 42), Text={"outlineColor": WHITE, "shadow": [0, 0]})
    shift = (width - SLOT[0]) / 6  # a wide slot's picture keeps clear of the day
    card = ui.image(
        "bg",
        "Progression/tile",
        ui.image("Glow", "glow", size=(width - 2 * shift, 190), at=(shift, 4)),
        ui.image("icon", "end_icon_money", scale=0.7, at=(shift, 4)),
        ui.label("title", "@5002", font=32, anchor="top_left", at=(SLOT[0] / 2, -34), **words),
        ui.label("count", "x 500", font=34, anchor="bottom", at=(shift, 40), **words),
        size=(0, 0),
    )
    tick = ui.image("Image", "icon_tick", size=116, at=(shift, 4))
    claimed = ui.image("getted", "rounded", tick, size=(-4, -4), color=f"{INK}78", active=False)
    return ui.node(f"item{day:02}", card, claimed, at=(x, y), size=(width, SLOT[1]))


def _days():
    """Three above and two below; the fifth is the big one."""
    step, rise = SLOT[0] + GAP, (SLOT[1] + GAP) / 2
    slots = [_slot(day, step * (day - 2), rise) for day in (1, 2, 3)]
    slots += [_slot(4, -step, -rise), _slot(5, step / 2, -rise, 2 * SLOT[0] + GAP)]
    return ui.node("grid", slots, anchor="top", pivot="top", at=(0, -80), size=(3 * step, 4 * rise))


def _advert_button():
    times = ui.label("multiple", "x3", "value", at=(0, 2), size=(60, 44))
    return ui.button(
        "getfree",
        "advert",
        None,
        ui.image("getfreeIcon", "icon_advert", size=66, at=(-100, 5)),
        ui.image("getfreeCoin", "home_money", at=(-30, 5)),
        ui.label("getfreeCount", "1.5k", "button", align="Left", at=(62, 5), size=(112, 56)),
        ui.image("Burst", "burst", times, size=84, at=(132, 42), turn=-10, TweenAnimation=ui.pulse(1.12)),
        anchor="bottom",
        at=(130, BUTTON_Y),
        size=(296, BUTTON_HEIGHT),
        **ui.pressable(placement="ad_reward_game_signin"),
    )


def _footer():
    """One of: the buttons, the countdown, the end."""
    place = dict(anchor="bottom", at=(0, BUTTON_Y), size=(560, 110), active=False)
    countdown = ui.image(
        "remainingTime",
        "well",
        ui.image("Clock", "icon_clock", size=84, at=(-150, 0)),
        ui.label("remainingIntroLabel", "@5004", "caption", at=(50, 26), size=(290, 36)),
        ui.label("remainingTimeCount", "12:00:00", "heading", font=50, at=(50, -19), size=(290, 56)),
        **place,
    )
    return ui.node(
        "footer",
        ui.button("get", "go", "@5003", anchor="bottom", at=(-155, BUTTON_Y), size=(245, BUTTON_HEIGHT)),
        _advert_button(),
        countdown,
        ui.label("completed", "@5005", "heading", font=44, **place),
        at=(0, 16),
        size=(0, -32),
    )


def views():
    calendar = ui.popup("SigninPanel", "@5001", _days(), _footer(), height=780, close="close")
    return {"UI/Prefabs/SigninPanel": calendar}
