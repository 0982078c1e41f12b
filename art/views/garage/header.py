"""Above the car: the way back, the currencies, the car's name and figures, and what its slots hold."""

from kit import ui
from kit.palette import GO, RED, SKY, WHITE, YELLOW

PANEL_SIZE = (213, 216)  # with its margin, as wide as code slides it
PANEL_AT = (0, -335)  # where code slides it back to
MARGIN = 12
ROW_WIDTH = 173
STARS = 5


def _currencies():
    pills = [
        ui.currency_pill(f"{name}Bg", name.lower(), f"{name}Label", size=(width, 56))
        for name, width in (("Cash", 200), ("Diamond", 190), ("Flag", 150))
    ]
    return ui.row("Currencies", pills, spacing=30, align="Right", anchor="top", at=(0, -60), size=(-36, 56))


def _stars():
    def row(name, star, sprite):
        stars = [
            ui.image(f"{star}{k}", sprite, size=38, at=(35 * (k - (STARS + 1) / 2), 0)) for k in range(1, STARS + 1)
        ]
        return ui.node(name, stars, at=(0, 47), size=(ROW_WIDTH, 38))

    title = ui.label("StarLabel", "@2009", "small", font=21, align="Left", at=(0, 79), size=(ROW_WIDTH, 24))
    return title, row("StarSockets", "Socket", "icon_star_empty"), row("StarLayer", "Star", "icon_star")


def _attribute(prefix, text, color, y):
    fills = {f"{prefix}UpPro": GO, f"{prefix}DownPro": RED, f"{prefix}CurPro": color}
    return ui.node(
        f"{prefix}Layer",
        ui.label(f"{prefix}NameLabel", text, "small", font=21, align="Left", at=(-43, 13), size=(86, 26)),
        ui.label(f"{prefix}CountLabel", "0", "small", font=29, align="Right", at=(45, 14), size=(82, 32)),
        ui.bar(f"{prefix}BarBG", fills, at=(0, -14), size=(ROW_WIDTH, 24), amount=0),
        ui.image(f"{prefix}UpIcon", "store_attribute_up", size=44, at=(112, 6), TweenAnimation=ui.bob(8, 0.4)),
        at=(0, y),
        size=(ROW_WIDTH, 56),
    )


def _attributes():
    rows = _stars(), _attribute("HP", "@2008", SKY, -3), _attribute("GS", "@2007", YELLOW, -61)
    panel = ui.image("Plate", "panel_dark", rows, size=PANEL_SIZE, at=(MARGIN / 2, 0))
    size = (PANEL_SIZE[0] + MARGIN, PANEL_SIZE[1])
    return ui.node("AttributeLayer", panel, anchor="top_left", pivot="bottom_left", at=PANEL_AT, size=size)


def _name_plate():
    name = ui.label("NameLabel", "", "button", font=44, at=(0, 5), size=(-40, 52))
    return ui.image(
        "NameBg", "button_danger", name, anchor="top", at=(0, -162), size=(296, 86), Image={"borderScale": 0.86}
    )


def _flag(code, place):
    return ui.image(
        f"{code}Flag",
        "panel_dark",
        ui.image("DefaultIcon", f"Garage/slot_{code}", size=58, at=(0, 2), color=f"{WHITE}70"),
        ui.image("Icon", "Icons/weapon_Cannon", size=72, at=(0, 3), active=False),
        anchor="top_right",
        at=(-MARGIN - 44, -163 - 94 * place),
        size=(88, 88),
        Image={"borderScale": 0.8},
    )


def header():
    back = ui.round_button("BackBtn", "plain", "store_back", size=88, anchor="top_left", at=(MARGIN + 46, -60))
    flags = [_flag(code, place) for place, code in enumerate(("LR", "T", "FR"))]
    return ui.node("TopLayer", _currencies(), back, _attributes(), _name_plate(), flags)
