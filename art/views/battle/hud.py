"""The read-outs of a run. They keep to the sky and the corners, and none of them stops the finger."""

from kit import ui
from kit.palette import GO, INK, YELLOW

PROGRESS = (336, 30)
UNSEEN = "#ffffff00"


def hurt_flash():
    """Larger than the screen, so that only its fainter part shows: a saw sets it off several times a second."""
    return ui.image("hurtEffect", "vignette", size=(0, 0), scale=1.3, color="#ff000000")


def _progress():
    """The bar grows in width, and uncovers a fill that keeps its round ends."""
    length, height = PROGRESS
    left = dict(anchor="left", pivot="left")
    fill = ui.image("ProgressFill", "bar_fill", size=PROGRESS, color=YELLOW, **left)
    number = ui.label("LevelNumLabel", "1", "value", at=(0, 3), size=(-16, -20))
    return ui.image(
        "LevelProgressBg",
        "bar_back",
        ui.node("GameProgress", fill, at=(4, 0), size=PROGRESS, Mask={}, **left),
        ui.image("StartBase", "round_plain", number, size=66, anchor="left", at=(-20, 0)),
        ui.image("FinBase", "icon_flag", size=70, anchor="right", at=(26, 6)),
        size=(length + 8, height + 8),
        anchor="top",
        at=(0, -54),
    )


def _health():
    heart = ui.image("Heart", "icon_heart", size=70, anchor="left", at=(-16, 0))
    number = ui.label("HPLabel", "100", "value", at=(0, 1), size=(200, 42))
    return ui.bar("HPBase", {"HPProgress": GO}, heart, number, size=(344, 46), anchor="top", at=(0, -124))


def _lesson_board():
    light = ui.image("Tutorial1lLight", "dot_alert", size=56, anchor="left", at=(8, 0), TweenAnimation=ui.pulse(1.2))
    words = ui.label("Tutorial1Label", "@9007", "notice", font=36, at=(10, 3), size=(-90, -24))
    return ui.image("Tutorial1", "panel_dark", light, words, size=(660, 88), anchor="top", at=(0, -258))


def _combo():
    """Between the lesson board and the horizon, over which the hazards come."""
    count = ui.image("combKillCount", "combo_count_1", anchor="bottom_right", at=(-52, -24), color=UNSEEN)
    place = dict(anchor="top_right", pivot="right", at=(-30, -336), scale=0.85)
    return ui.image("combKill", "combo_1", count, color=UNSEEN, **place)


def _skill_button():
    number = ui.label("SkillLabel", "0", "value", at=(0, 2), size=(-12, -14))
    button = ui.node(
        "SkillBtn",
        ui.image("SkillBtnRim", "disc", size=196, color=f"{INK}a0"),
        ui.image("BtnImage1", "round_off", size=156),
        ui.image("BtnImage2", "round_cash", size=190, color=UNSEEN),
        ui.image("SkillBtnProgress", "ring", size=190, color=YELLOW, Image={"fill": "Clockwise", "fillAmount": 0}),
        ui.image("Image", "icon_bolt", size=128, at=(0, 6)),
        ui.image("SkillLabelBg", "round_danger", number, size=60, at=(64, -64)),
        size=(190, 190),
    )
    # No finger has to hit it, and cars come up from behind in its corner. The game scales the button itself.
    return ui.node("SkillCorner", button, size=(190, 190), scale=0.78, anchor="bottom_right", at=(-100, 185))


def layer():
    kills = ui.node("KillLayer", anchor="top", at=(0, -182), size=(500, 44))
    top = ui.node("GameTop", _progress(), _health(), kills, _lesson_board())
    return ui.node("GameLayer", top, ui.node("GameBottom", _skill_button()), _combo(), CanvasGroup={})
