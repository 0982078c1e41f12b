"""Buttons, pills, bars and badges."""

from ..palette import GO, ORANGE, RED
from .base import image, label
from .motion import pulse

BUTTON_SIZE = (380, 108)
LIP = 10  # a button's lower edge, above which its content is centred
FINGER = 96  # the least that a finger can be asked to hit


def pressable(action="Scale", placement=None, **fields):
    """The components of a button, for a node of your own that takes hits: `image(..., **pressable())`."""
    advert = {"adTrack": placement} if placement else {}
    return {"CustomButton": {"touchAction": action, **advert, **fields}, "CanvasGroup": {}}


def _reach(size):
    """Makes a small control as easy to hit as a large one."""
    return {"takesHits": True, "hitMargin": max(0, (FINGER - min(size)) / 2)} if min(size) > 0 else {"takesHits": True}


def button(
    name, meaning, text=None, *children, icon=None, size=BUTTON_SIZE, label_name=None, icon_name=None, font=None, **how
):
    """`meaning` is go, advert, diamond, cash, plain, danger, special or off. Without a `text` it has no label.

    The label is called name + "Label" and the icon name + "Icon" unless they are given names.
    """
    height = size[1]
    thickness = min(1, height / 100)  # small buttons keep the proportions of large ones
    lift, margin = LIP * thickness / 2, height * 0.17
    side = height * 0.68 if icon else 0
    parts = []
    if icon:
        place = dict(at=(0, lift)) if text is None else dict(anchor="left", at=(margin + side / 2, lift))
        parts.append(image(icon_name or f"{name}Icon", icon, size=side, **place))
    if text is not None:
        box = dict(at=(side / 2, lift + 1), size=(-2 * margin - side - 8, height * 0.62))
        parts.append(label(label_name or f"{name}Label", text, "button", font=font or round(10 + height * 0.34), **box))
    fields = _reach(size) | ({"borderScale": thickness} if thickness < 1 else {})
    return image(name, f"button_{meaning}", parts, *children, size=size, Image=fields, **pressable() | how)


def advert_button(name, placement, text=None, *children, **how):
    """`placement` is an eAdsTag, or None where code chooses it."""
    return button(name, "advert", text, *children, icon="icon_advert", **pressable(placement=placement) | how)


def round_button(name, meaning, icon, *children, size=96, icon_name=None, **how):
    symbol = image(icon_name or f"{name}Icon", icon, size=size * 0.6, at=(0, size * 0.03))
    frame = dict(size=(size, size * 1.04), Image=_reach((size, size)))
    return image(name, f"round_{meaning}", symbol, *children, **frame, **pressable() | how)


def close_button(name="CloseBtn", **how):
    """On the upper right corner of a panel."""
    return round_button(name, "danger", "icon_cross", **dict(size=80, anchor="top_right", at=(-22, -22)) | how)


def text_button(name, text, style="value", size=(380, 72), **how):
    """Words alone, as for "No, thanks". The text is on the button's own node."""
    return label(name, text, style, size=size, Text=_reach(size), **pressable("Fade") | how)


def currency_pill(name, currency, label_name, *children, size=(190, 56), **how):
    """`currency` is cash, diamond or flag."""
    height = size[1]
    symbol = image(f"{name}Icon", f"icon_{currency}", size=height * 1.25, anchor="left", at=(height * 0.3, 0))
    amount = label(
        label_name, "0", at=(height * 0.32, 1), size=(-height * 1.3, height * 0.8), font=round(height * 0.66)
    )
    return image(name, "pill", symbol, amount, *children, size=size, Image={"borderScale": height / 56}, **how)


def bar(name, fills, *children, size=(360, 36), amount=1, **how):
    """`fills` maps the name of each filled image to its colour, the lowest first; one name alone is green."""
    thickness = size[1] / 36
    look = {"fill": "FromLeft", "fillAmount": amount, "borderScale": thickness}
    layers = [
        image(fill, "bar_fill", size=(-8 * thickness, -8 * thickness), color=color, Image=look)
        for fill, color in ({fills: GO} if isinstance(fills, str) else fills).items()
    ]
    return image(name, "bar_back", layers, *children, size=size, Image={"borderScale": thickness}, **how)


def toggle(name, knob_name, **how):
    """A switch, shown on. Code tints the base and slides the knob."""
    knob = image(knob_name, "toggle_knob", at=(34, 0))
    return image(name, "toggle_base", knob, color=ORANGE, Image=_reach((140, 68)), **pressable("none") | how)


def tag(name, text, color=RED, size=(120, 44), label_name=None, **how):
    """A small coloured plate with a word on it."""
    word = label(label_name or f"{name}Label", text, "small", font=round(size[1] * 0.56), at=(0, 2), size=(-20, -10))
    return image(name, "tag", word, size=size, color=color, **how)


def alert_dot(name, **how):
    """The throbbing "!" on the corner of a button."""
    return image(name, "dot_alert", **dict(anchor="top_right", at=(-10, -10), TweenAnimation=pulse(1.18)) | how)
