"""The tiles that advertise the maker's other games: the home screen's, and a wide one for anywhere else."""

from kit import ui
from kit.palette import INK, ORANGE


def _tile(name, window, title_font, description_font):
    """`window` is the video's size. The frame grows downward from a top edge that is level with a home tile's."""
    width, height = window
    rim, title, description = 8, title_font + 8, round(description_font * 2.3)
    from_top = dict(anchor="top", pivot="top")
    screen = dict(size=window, at=(0, -rim), **from_top)
    words = dict(Text={"wrap": True, "minSize": description_font - 3, "lineSpacing": 0.9}, font=description_font)
    return ui.image(
        name,
        "rounded",
        ui.image("Screen", None, ui.image("Placeholder", "icon_play", size=height * 0.5), color=ORANGE, **screen),
        ui.node("VideoPlayer", RawImage={"color": "#ffffff00"}, VideoPlayer={}, **screen),
        ui.label("Title", "", "small", font=title_font, size=(width, title), at=(0, -rim - height - 2), **from_top),
        ui.label(
            "Description",
            "",
            "caption",
            color="#dfe6ff",
            size=(width, description),
            anchor="bottom",
            pivot="bottom",
            at=(0, rim),
            **words,
        ),
        ui.image("Badge", "icon_advert", size=40, anchor="top_left", at=(8, -6)),
        size=(width + 2 * rim, height + title + description + 2 * rim),
        color=INK,
        takes_hits=True,
        Image={"borderScale": 0.6},
        Button={},
        **from_top,
    )


def views():
    return {
        "UI/Prefabs/MoreGame": _tile("MoreGame", (132, 112), 22, 16),
        "Prefabs/MoreGameTemplate": _tile("MoreGameTemplate", (384, 216), 34, 22),
    }
