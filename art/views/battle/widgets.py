"""The strips and their dots, the floating number, the air-drop box and the guide."""

from kit import ui
from kit.animation import clip, move, scale, write_skeleton
from kit.palette import GO, INK, STEEL, YELLOW

FOLDER = "UI/Prefabs/GameScene"


def _level_strip():
    line = ui.image("Line", "rounded", size=(600, 16), color=INK, Image={"borderScale": 0.33})
    challenge = ui.node(
        "challengeNode",
        ui.image("challengeBg", "panel_dark", size=(720, 170), at=(0, -26)),
        ui.label("challengeNameLabel", "@26013", "hero", font=68, at=(0, 112), size=(500, 84)),
        ui.node("challengeLevelsNode", size=(640, 90), at=(0, -4)),
        ui.label("challengeTimes", "@26023", "small", at=(0, -72), size=(500, 36)),
        active=False,
    )
    return ui.node("LevelMarkLayer", ui.node("normalNode", line, ui.row("DotLayer", spacing=14)), challenge)


def _level_dot():
    def prize(name, icon):
        return ui.image(name, icon, size=46, at=(0, 34), active=False)

    return ui.image(
        "LevelDot",
        "dot",
        ui.image("Pre", "dot", size=36, color=GO, active=False),
        ui.image("Cur", "dot", size=46, color=YELLOW, active=False, TweenAnimation=ui.pulse(1.15)),
        prize("Diamond", "icon_diamond"),
        prize("Boss", "icon_skull"),
        prize("Box", "icon_gift"),
        prize("Car", "icon_car"),
        size=36,
        color=STEEL,
    )


def _kill_dot():
    socket = ui.image("Socket", "dot", size=26, color="#ffffffa0")
    return ui.node("KillDot", socket, ui.image("Kill", "game_kill_top1", scale=0), size=(40, 44))


def _airdrop():
    return ui.touch_area(
        "GameSceneAirdropGiftbox",
        ui.image("light", "rays", size=200, color="#fff3b0"),
        ui.image("giftTop", "Battle/parachute", at=(0, 118)),
        ui.image("giftbox", "icon_gift", size=130),
        size=(150, 150),
        CanvasGroup={},
    )


def _guide():
    press = clip(
        0.9,
        move("Hand", (0, (0, 0)), (0.35, (0, 34)), (0.5, (0, 34)), (0.9, (0, 0))),
        scale("Hand", (0, 1), (0.35, 1), (0.43, 0.88), (0.55, 1)),
        loop=True,
    )
    tapping = write_skeleton("Animations/UI/GuideFinger", {"ani_idle": press}, "ani_idle")
    hand = ui.image("Hand", "finger", at=(0, -80))
    finger = ui.node("finger", hand, size=(10, 10), turn=65, SkeletonAnimation=tapping)
    backdrop = ui.dimmer("GuideLayer", 0.7)
    return backdrop | {"children": [ui.node("UILayer"), ui.node("fingerLayer", finger, size=(10, 10))]}


def views():
    parts = [
        _level_strip(),
        _level_dot(),
        ui.image("ThemeDot", "theme_meadow", size=76),
        ui.node("KillLayer", ui.row("Layer", spacing=0)),
        _kill_dot(),
        ui.label("Deduct", "", "title", font=52, size=(420, 70)),
        _airdrop(),
    ]
    return {f"{FOLDER}/{part['name']}": part for part in parts} | {"UI/Prefabs/GuideLayer": _guide()}
