"""The boot scene with its splash, the agreement dialog, and the transition between scenes."""

from kit import ui
from kit.palette import BLUE, INK, NAVY, SKY, mix

BACKDROP = mix(BLUE, NAVY, 0.45)
ABOVE_EVERYTHING = 1000


def _backdrop():
    return ui.image(
        "Backdrop",
        None,
        ui.image("Glow", "glow", size=(1300, 1300), at=(0, 120), color=f"{SKY}d0"),
        ui.rays("Rays", 2000, "#ffffff30", 40, at=(0, 120)),
        ui.image("Vignette", "vignette", size=(0, 0), color=f"{INK}90"),
        color=BACKDROP,
    )


def _logo():
    return ui.node(
        "logoNode",
        ui.image("brenvikLogo", "Boot/logo", size=(700, 506), at=(0, 200)),
        ui.image("Shadow", "glow", size=(520, 120), at=(0, -318), color=f"{INK}b0"),
        ui.image("Car", "Icons/car_Monster", size=(414, 299), at=(0, -205)),
        ui.label("Tagline", style="button", size=(640, 60), at=(0, -420)),
        ui.image("taptapLogo", "Boot/store_badge", size=100, anchor="bottom", at=(0, 100), active=False),
        CanvasGroup={"alpha": 0},
    )


def _tracking_picture():
    return ui.image(
        "attNode",
        None,
        ui.image("attImg", "Boot/tracking", at=(0, 160), scale=1.2),
        ui.label("attText", style="notice", size=(620, 220), at=(0, -240)),
        color=BACKDROP,
        takes_hits=True,
        active=False,
        **ui.pressable("none"),
    )


def _boot_scene():
    health_tip = ui.label("healthTips", "", "notice", font=40, size=(660, 420), active=False)
    splash = {
        "name": "SplashNode",
        "components": {"SplashNode": {}},
        "children": [
            {"name": "Camera", "components": {"Camera": {"orthographic": True, "clear": "color", "background": INK}}},
            ui.canvas(_backdrop(), _logo(), health_tip, _tracking_picture()),
        ],
    }
    # The application comes last: it starts the splash as soon as it is created. It also chooses the language,
    # so no label here may name a text key: that would load the texts too early.
    return {"children": [splash, {"name": "Application", "components": {"GameApplication": {}}}]}


def _agreement():
    text = ui.label("Text", "", "body", font=28, align="TopLeft", size=(-16, -16), Text={"shrink": False})
    text["components"]["HyperlinkText"] = text["components"].pop("Text") | {"takesHits": True}
    frame = ui.image(
        "frame",
        "panel",
        ui.ribbon("Ribbon", "@boot_terms", "blue", width=580, anchor="top", at=(0, -10)),
        ui.image("Page", "well", ui.scroll("ScrollView", text, size=(-36, -24)), at=(0, 82), size=(-84, -316)),
        ui.button("confirm", "go", "@boot_agree", anchor="bottom", at=(0, 170), size=(380, 100)),
        ui.text_button("disagree", "@boot_refuse", "caption", anchor="bottom", at=(0, 72), size=(380, 56), font=30),
        size=(690, 1040),
        at=(0, -16),
    )
    return ui.node("MessageAgree", ui.dimmer("bg", 0.4), frame)


def _transition():
    cover = ui.image("Cover", None, color=f"{INK}00", takes_hits=True)
    return ui.canvas(cover, name="LoadingScene", order=ABOVE_EVERYTHING, LoadingSceneFade={"image": "Cover"})


def views():
    return {
        "Scenes/BootScene": _boot_scene(),
        "Scenes/LoadingScene": _transition(),
        "UI/Prefabs/MessageAgree": _agreement(),
    }
