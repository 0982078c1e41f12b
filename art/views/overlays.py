"""The toast, the message box, the waiting screen and the skill's sight."""

from kit import ui
from kit.palette import INK


def _tips():
    return ui.node(
        "Tips",
        ui.image("BG1", "rounded", size=(0, 0), at=(0, -8), color=f"{INK}50"),
        ui.image("BG2", "panel_dark", size=(0, 0)),
        ui.label("Text", style="notice", at=(0, 3), size=(-64, -36)),
        size=(680, 124),
        at=(0, 400),
        Canvas={"order": 100},
        CanvasGroup={"takesHits": False},
    )


def _message_box():
    text = ui.label("Text", "", "body", font=28, align="TopLeft", size=(-16, -16), Text={"shrink": False})
    return ui.node(
        "MessageBox",
        ui.dimmer("bg", 0.7),
        ui.image(
            "frame",
            "panel",
            ui.image("Page", "well", ui.scroll("ScrollView", text, size=(-36, -24)), at=(0, 66), size=(-84, -216)),
            ui.button("confirm", "go", "@ok", anchor="bottom", at=(0, 108), size=(320, 100)),
            size=(690, 960),
        ),
    )


def _waiting():
    wheel = ui.image("Wheel", "icon_gear", size=140, TweenAnimation=ui.spin(2))
    return ui.canvas(ui.dimmer(opacity=0.6), wheel, name="WaittingDialog", order=200, CanvasGroup={})


def _aim():
    """Marks the car that the skill would hit."""
    sight = ui.image("Sight", "Battle/sight", size=132, TweenAnimation=[ui.spin(3), ui.pulse(1.15, 0.3)])
    return ui.node("aim", sight, size=(120, 120))


def views():
    return {
        "UI/Prefabs/tips": _tips(),
        "UI/Prefabs/MessageBox": _message_box(),
        "Effect/UIeffect/aim": _aim(),
        "Prefabs/WaittingDialog": _waiting(),
    }
