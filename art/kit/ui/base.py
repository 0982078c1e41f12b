"""Rectangles, pictures, labels and the containers that arrange them."""

import functools
import json

from ..assets import ASSETS
from ..palette import BLUE, INK, NAVY, SLATE, WHITE, mix

ANCHORS = {
    "top_left": (0, 1),
    "top": (0.5, 1),
    "top_right": (1, 1),
    "left": (0, 0.5),
    "center": (0.5, 0.5),
    "right": (1, 0.5),
    "bottom_left": (0, 0),
    "bottom": (0.5, 0),
    "bottom_right": (1, 0),
}
CENTER = [0.5, 0.5]

# Outlined styles read on anything; the others are for the cream of a panel.
STYLES = {
    "hero": dict(size=88, outlined=True),
    "title": dict(size=56, outlined=True),
    "button": dict(size=42, outlined=True),
    "value": dict(size=34, outlined=True),
    "small": dict(size=26, outlined=True),
    "notice": dict(size=34, outlined=True, wrap=True),
    "heading": dict(size=38, color=NAVY),
    "body": dict(size=32, color=NAVY, weight="Body", wrap=True),
    "caption": dict(size=26, color=mix(SLATE, NAVY, 0.4), weight="Body", wrap=True),
    "link": dict(size=28, color=BLUE),
}


def node(
    name, *children, at=(0, 0), size=(0, 0), anchor="center", pivot="center", active=True, scale=1, turn=0, **components
):
    """A rectangle whose pivot lies `at` that offset from the `anchor` point of its parent.

    A side of `size` that is 0 or less stretches with the parent, and is that much shorter. `anchor` and `pivot` are
    names from ANCHORS or pairs of shares. `turn` is in degrees, anticlockwise. Other keywords are components with their
    fields. A child may be a list of nodes, or None.
    """
    point = ANCHORS.get(anchor, anchor)
    frame = {
        "anchorMin": [0 if side <= 0 else share for side, share in zip(size, point)],
        "anchorMax": [1 if side <= 0 else share for side, share in zip(size, point)],
        "pivot": list(ANCHORS.get(pivot, pivot)),
    }
    frame = {key: value for key, value in frame.items() if value != CENTER}
    frame |= {key: list(value) for key, value in (("position", at), ("size", size)) if any(value)}
    made = {"name": name}
    if not active:
        made["active"] = False
    if scale != 1:
        made["scale"] = scale
    if turn:
        made["rotation"] = [0, 0, turn]
    made["components"] = {"RectTransform": frame, **components}
    if children := list(_flat(children)):
        made["children"] = children
    return made


def _flat(children):
    for child in children:
        if isinstance(child, dict):
            yield child
        elif child is not None:
            yield from _flat(child)


@functools.cache
def _atlas(name):
    return json.loads((ASSETS / f"UI/Atlas/{name}.json").read_text())


def image(name, sprite, *children, size=None, color=WHITE, takes_hits=False, Image=None, **how):
    """`sprite` is "Atlas/name", a bare name from the Game atlas, or None for a plain rectangle.

    Without a `size` it has the sprite's own; one number is a square that it fits into. `Image` holds further fields.
    """
    fields = {}
    if sprite:
        atlas_name, _, sprite = sprite.rpartition("/")
        atlas = _atlas(atlas_name or "Game")
        native = [round(side / atlas["pixelsPerUnit"], 1) for side in atlas["sprites"][sprite]["rect"][2:]]
        fields["sprite"], size = f"{atlas_name or 'Game'}/{sprite}", size or native
    if isinstance(size, (int, float)):
        fields["keepAspect"], size = True, (size, size)
    if color != WHITE:
        fields["color"] = color
    if takes_hits:
        fields["takesHits"] = True
    return node(name, *children, size=size or (0, 0), Image=fields | (Image or {}), **how)


def label(name, text="", style="value", *children, font=None, color=None, align="Center", Text=None, **how):
    """Shrinks to fit its rectangle. A `text` that is a text key is shown in the player's language from the start, and
    so is a `name` that is one. `font` overrides the style's size, and `Text` holds further fields."""
    look = STYLES[style]
    font = font or look["size"]
    fields = {"size": font, "wrap": look.get("wrap", False), "color": color or look.get("color", WHITE), "align": align}
    if "weight" in look:
        fields["weight"] = look["weight"]
    if look.get("outlined"):
        fields |= {"outline": round(1 + font * 0.075, 1), "outlineColor": INK}
        fields |= {"shadow": [0, -round(font * 0.07, 1)], "shadowColor": INK}
    key = text or name
    if key.startswith("@"):
        how["LocalizedText"] = {"key": key}
    elif text:
        fields["text"] = text
    return node(name, *children, Text=fields | (Text or {}), **how)


def touch_area(name, *children, **how):
    """Invisible, and stops the finger."""
    return image(name, None, *children, color="#00000000", takes_hits=True, **how)


def row(name, *children, spacing=16, align="Center", **how):
    """Lines its active children up, left to right."""
    return node(name, *children, HorizontalLayout={"spacing": spacing, "align": align}, **how)


def column(name, *children, spacing=16, align="Center", **how):
    return node(name, *children, VerticalLayout={"spacing": spacing, "align": align}, **how)


def grid(name, *children, cell, spacing=(12, 12), columns=0, align="Center", **how):
    layout = {"cellSize": cell, "spacing": spacing, "columns": columns, "align": align}
    return node(name, *children, GridLayout=layout, **how)


def scroll(name, *children, horizontal=False, content_size=None, content_name="Content", **how):
    """Holds "Viewport" and in it "Content", which hangs from the top, or from the left when it is horizontal."""
    edge = "left" if horizontal else "top"
    size = content_size or ((100, 0) if horizontal else (0, 100))
    content = node(content_name, *children, anchor=edge, pivot=edge, size=size)
    view = {"content": f"./{content_name}", "horizontal": horizontal, "vertical": not horizontal}
    return touch_area(name, node("Viewport", content, Mask={}), ScrollView=view, **how)


def safe_area(name, *children, **how):
    """Covers its parent but for notches and rounded corners."""
    return node(name, *children, ScreenAdapter={}, **how)


def canvas(*children, name="Canvas", order=0, **how):
    return node(name, *children, Canvas={"order": order}, **how)


def include(resource_path, name=None, **keys):
    """Another template as a child."""
    return {"template": resource_path, **({"name": name} if name else {}), **keys}
