"""What popups are made of."""

from ..palette import INK
from .base import image, label, node
from .controls import close_button
from .motion import spin

PANEL_WIDTH = 660
OVERHANG = 400  # a dimmer reaches this far past its parent, which may be inset by the safe area


def dimmer(name="BG", opacity=0.5):
    """Darkens the screen and stops the finger."""
    cover = image(name, None, color=f"{INK}{round(255 * opacity):02x}", takes_hits=True)
    cover["components"]["RectTransform"]["size"] = [2 * OVERHANG, 2 * OVERHANG]
    return cover


def ribbon(name, text, color="red", label_name="TitleLabel", width=520, **how):
    """A title on a red, blue, green, purple or gold band."""
    words = label(label_name, text, "title", at=(0, 13), size=(-136, 68))
    return image(name, f"ribbon_{color}", words, size=(width, 108), **how)


def rays(name="Light", size=520, color="#fff3b0", seconds=14, **how):
    """Turning beams, to go behind a prize."""
    return image(name, "rays", size=(size, size), color=color, TweenAnimation=spin(seconds), **how)


def stage(*children, name="Stage", light_name="Light", size=(560, 340), **how):
    """The lit window of a panel, in which a prize is shown. Only its light is clipped."""
    glow = image(f"{name}Glow", "glow", size=(min(size) * 1.3,) * 2, color="#ffffffb0")
    light = node(f"{name}Window", rays(light_name, max(size) * 1.1, "#ffffffa0"), glow, size=(-20, -20), Mask={})
    return image(name, "stage", light, *children, size=size, **how)


def open_popup(name, *children, shade=0.5, **components):
    """A popup with no panel: "BG", and the children on the darkened screen.

    `PopupPanel` brings "BG" to half opacity; `shade` is the opacity of a second layer that deepens it.
    """
    return node(name, dimmer("Shade", shade), dimmer(), *children, CanvasGroup={}, **components)


def popup(
    name,
    title,
    *children,
    height,
    width=PANEL_WIDTH,
    color="red",
    title_name="TitleLabel",
    close="CloseBtn",
    at=(0, 0),
    beside=(),
    **components,
):
    """A panel called "Node" over "BG", with a title ribbon and a close button (`close=None` for none).

    Children are laid out in the panel: keep them 50 from its sides, 90 from its top and 60 from its bottom.
    Those `beside` it lie on the screen instead.
    """
    heading = ribbon("Ribbon", title, color, title_name, min(width - 150, 540), anchor="top", at=(0, -10))
    panel = image("Node", "panel", heading, *children, close and close_button(close), size=(width, height), at=at)
    return open_popup(name, panel, *beside, **components)
