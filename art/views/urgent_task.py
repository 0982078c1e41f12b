"""The banner that announces a run's urgent task, and the thumbnail that follows it."""

from kit import ui
from kit.palette import INK, YELLOW

BANNER = (1200, 124)  # as wide as the widest screen, and no wider than code slides it
STRIPE = (80, 14)


def _line(name, edge):
    stripes = {"texture": "Textures/TaskLine", "uv": [0, 0, BANNER[0] / STRIPE[0], 1]}
    return ui.node(name, anchor=edge, size=(0, STRIPE[1]), RawImage=stripes)


def _banner():
    return ui.image(
        "entry",
        None,
        ui.label("@task_title", "", "small", font=28, color=YELLOW, at=(0, 29), size=(680, 38)),
        ui.label("desc", "@task_beat", "button", font=48, at=(0, -17), size=(700, 62)),
        _line("line1", "top"),
        _line("line2", "bottom"),
        color=f"{INK}d0",
        anchor="top",
        at=(0, -368),
        size=BANNER,
    )


def _thumbnail():
    """It hangs from its top, as code makes it 200 high for the stamp. In the corner it hides no road."""
    return ui.image(
        "thumbnail",
        "panel_dark",
        ui.image("icon", "task_beat", anchor="top", at=(0, -56)),
        ui.label("progress", "0/5", anchor="top", at=(0, -116), size=(96, 42)),
        ui.node(
            "getted", anchor="top", at=(0, -140), size=(84, 84), turn=8, RawImage={"texture": "Textures/TaskStamp"}
        ),
        anchor="top_right",
        pivot="top",
        at=(-72, -10),
        size=(120, 156),
    )


def views():
    return {"UI/Prefabs/UrgentTaskPanel": ui.safe_area("UrgentTaskPanel", _banner(), _thumbnail())}
