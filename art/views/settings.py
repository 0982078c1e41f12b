"""The settings of the home screen, and of a paused run."""

from kit import ui

WIDTH = 528
ROW = 98
SWITCHES = [
    ("Effect", "icon_sound", "@settings_effects"),
    ("Sound", "icon_music", "@settings_music"),
    ("Shake", "icon_haptics", "@settings_vibration"),
]


def _switch(name, icon, text, **how):
    return ui.image(
        f"{name}Row",
        "well",
        ui.image(f"{name}Icon", icon, size=66, anchor="left", at=(50, 0)),
        ui.label(text, "", "heading", font=34, align="Left", anchor="left", pivot="left", at=(96, 0), size=(176, 56)),
        ui.toggle(f"{name}Base", f"{name}Flag", anchor="right", at=(-84, -2)),
        **how,
    )


def _switches():
    rows = [_switch(*switch, size=(0, ROW - 8), at=(0, ROW * (1 - at))) for at, switch in enumerate(SWITCHES)]
    return ui.node("settings", rows, anchor="top", pivot="top", at=(0, -72), size=(-88, 3 * ROW))


def _pause():
    button = dict(size=(400, 100), anchor="bottom")
    return ui.popup(
        "GameSetting",
        "@9001",
        _switches(),
        ui.button("HomeBtn", "plain", "@9003", icon="icon_home", at=(0, 108), **button),
        ui.button("ResumeBtn", "go", "@9004", icon="icon_play", at=(0, 222), **button),
        width=WIDTH,
        height=660,
        color="blue",
    )


def _link(name, text, x):
    words = ui.label(f"{name}Label", text, "link", font=24, UIUnderLine={})
    return ui.touch_area(name, words, at=(x, 0), size=(212, 44), **ui.pressable("Fade"))


def _home():
    """Code makes the panel taller for each line that it shows."""
    footer = ui.column(
        "footer",
        ui.node("agreement", _link("user", "@9015", -112), _link("privacy", "@9014", 112), size=(440, 44)),
        ui.label("VersionLabel", "@9002", "caption", size=(440, 40), Text={"takesHits": True}, **ui.pressable("none")),
        ui.label(
            "support", "@30019", "caption", font=21, size=(440, 30), Text={"takesHits": True}, **ui.pressable("none")
        ),
        spacing=0,
        at=(0, -160),
        size=(-88, -412),
    )
    return ui.popup("HomeSetting", "@9001", _switches(), footer, width=WIDTH, height=580, color="blue")


def views():
    return {"UI/Prefabs/GameScene/GameSetting": _pause(), "UI/Prefabs/GameScene/HomeSetting": _home()}
