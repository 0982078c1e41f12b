"""The challenge: its home panel, its strip of nine dots, and the popups after a death and a win."""

from kit import ui
from kit.palette import INK, ORANGE, RED, STEEL, YELLOW

LEVELS = 9
TILE = (160, 190)
GAP = 14
BOARD = 4 * TILE[0] + 3 * GAP
CURRENCIES = 110  # the height of the screen's top that the counters take


def _number(level, size=46):
    digit = ui.label("number", str(level), "small", font=round(size * 0.62), at=(0, 2))
    return ui.image(
        "badge", "round_plain", digit, size=(size, size), anchor="top_left", at=(size / 2 + 4, -size / 2 - 4)
    )


def _level(level):
    """Code tints the tile; once it is paid, it goes back to this colour."""
    return ui.image(
        "item",
        "Progression/tile",
        ui.image("icon", "icon_diamond", size=96, at=(0, 20)),
        ui.label("rewards", "10", "button", anchor="bottom", at=(0, 45), size=(-28, 52)),
        _number(level),
        color="#f0f0f0",
        size=TILE,
    )


def _grand_prize():
    light = ui.node("Window", ui.rays("Rays", 760, "#ffffffe0"), at=(0, 4), size=(-20, -28), Mask={})
    return ui.image(
        "bigItem",
        "Progression/tile",
        light,
        ui.image("bigIcon", "Icons/car_Comet", scale=1.1, at=(0, 2), TweenAnimation=ui.bob(8)),
        ui.label("bigRewards", "", "hero", font=64, anchor="bottom", at=(0, 52), size=(300, 76)),
        ui.image("Trophy", "icon_trophy", size=104, anchor="bottom_right", at=(-72, 76), turn=-8),
        ui.tag("ShopTagNode", "@challenge_prize", size=(220, 56), anchor="top_right", at=(-122, -38)),
        _number(LEVELS, 60),
        color="#ceedf4",
        anchor="top",
        pivot="top",
        at=(0, -582),
        size=(BOARD, 310),
    )


def _actions():
    size = (460, 124)
    start = ui.button(
        "challenge",
        "go",
        None,
        ui.label("@challenge_start", "", "button", font=52, at=(-84, 6), size=(230, 76)),
        ui.currency_pill("cost", "flag", "challengeFlagCount", size=(140, 64), at=(132, 5)),
        size=size,
    )
    go_on = ui.button("continue", "go", "@challenge_continue", icon="icon_play", size=size, active=False)
    collect = ui.button("getRewards", "diamond", "@GemsPop03", icon="icon_diamond", size=size, active=False)
    return ui.node("btnNode", start, go_on, collect, anchor="bottom", at=(0, 122), size=size)


def _car_show():
    return ui.node(
        "rewardShow",
        ui.rays("light", 860, "#ffe680c0"),
        ui.image("Glow", "glow", size=(620, 620), color="#ffe680b0"),
        ui.image("rewardIcon", "Icons/car_Comet", scale=1.6),
        ui.ribbon("Banner", "@challenge_car_won", "purple", "BannerLabel", width=540, scale=1.2, at=(0, 340)),
        CanvasGroup={"alpha": 0},
    )


def _panel():
    """Drawn large: it is shown at 0.85 of this size."""
    levels = ui.grid(
        "grids",
        [_level(level) for level in range(1, LEVELS)],
        cell=TILE,
        spacing=(GAP, GAP),
        columns=4,
        anchor="top",
        pivot="top",
        at=(0, -174),
        size=(BOARD, 2 * TILE[1] + GAP),
    )
    frame = ui.image(
        "selected", "highlight", size=TILE, color=ORANGE, Image={"borderScale": 1.3}, TweenAnimation=ui.blink(0.6, 0.5)
    )
    rules = ui.label("@challenge_rules", "", "body", anchor="top", at=(0, -124), size=(BOARD, 76))
    return ui.popup(
        "ChallengePanel",
        "@26013",
        rules,
        levels,
        _grand_prize(),
        frame,
        _actions(),
        width=BOARD + 98,
        height=1100,
        close="close",
        beside=[_car_show()],
    )


def _strip():
    """The dots must be its first children."""
    step, first = 54, -252
    dots = [
        ui.image(
            "dot",
            "dot",
            ui.label("Text", str(at + 1), "heading", font=22, color=INK, at=(0, 1)),
            color=STEEL,
            at=(first + step * at, 0),
        )
        for at in range(LEVELS)
    ]
    prize = ui.image(
        "challengeRewardIcon", "Icons/car_Comet_small", size=(96, 72), Image={"keepAspect": True}, at=(256, 4)
    )
    cross = ui.label("deathMark", "X", "button", font=38, color=RED, size=(56, 56))
    return ui.image("ChallengeLevelsInfo", "pill", dots, prize, cross, size=(600, 64), Image={"borderScale": 64 / 56})


def _between_counters_and(advert, page, scale):
    """The part of the screen above a native advert that many units high."""
    return ui.node(
        "room", ui.node("page", page, scale=scale), at=(0, (advert - CURRENCIES) / 2), size=(0, -advert - CURRENCIES)
    )


def _run_popup(name, page, advert, scale):
    """Without an advert the page is simply centred."""
    return ui.node(name, ui.dimmer("bg", 0.75), _between_counters_and(advert, page, scale) if advert else page)


def _headline(text, color, label_name, y):
    return ui.ribbon("Ribbon", text, color, label_name, width=600, scale=1.15, at=(0, y))


def _wrecked():
    skull = ui.image("Image", "Progression/skull", turn=5, TweenAnimation=ui.sway(-10, 1.1))
    glow = ui.image("Glow", "glow", size=(440, 440), color=f"{RED}d0", TweenAnimation=ui.pulse(1.15, 1.1))
    story = ui.node(
        "part1",
        ui.node("Emblem", glow, skull, at=(0, 150)),
        _headline("@26025", "red", "level", 330),
        ui.node("LevelsInfoNode", at=(0, -10), size=(600, 64), scale=1.1),
    )
    note = dict(at=(0, -112), size=(600, 50))
    size = (440, 120)
    choice = ui.node(
        "continueNode",
        ui.label("challengeTimes", "@26028", color=YELLOW, **note),
        ui.advert_button(
            "continue",
            "ad_reward_game_challenge_continue",
            "@challenge_continue",
            icon_name="adsIcon",
            size=size,
            at=(0, -210),
        ),
        ui.text_button("nothanks", "@4005", at=(0, -324)),
    )
    none_left = ui.label("@challenge_no_continues", at=(0, 98), size=note["size"])
    end = ui.button("endChallenge", "plain", "@challenge_end", none_left, size=size, at=(0, -210), active=False)
    return [story, choice, end]


def _cleared():
    stars = [
        ui.image("Star", "icon_star", size=110, at=(190 * side, -30), turn=-14 * side, TweenAnimation=ui.pulse(1.12))
        for side in (-1, 1)
    ]
    trophy = ui.node(
        "Emblem",
        ui.rays("Rays", 700, "#ffe680c0"),
        ui.image("Glow", "glow", size=(480, 480), color="#ffe680b0"),
        stars,
        ui.image("Image", "Progression/trophy", TweenAnimation=ui.bob()),
        at=(0, 70),
    )
    story = ui.node(
        "part1",
        trophy,
        _headline("@26031", "green", "title", 330),
        ui.label("desc", "@26026", "notice", font=42, at=(0, -170), size=(680, 110)),
    )
    return [story, ui.button("confirm", "go", "@26033", label_name="confirmDesc", size=(440, 120), at=(0, -310))]


def views():
    made = {"UI/Prefabs/ChallengePanel": _panel(), "UI/Prefabs/ChallengeLevelsInfo": _strip()}
    for name, page, advert, scale in (
        ("GameSceneChallengeContinuePanel", _wrecked, 520, 0.82),
        ("GameSceneChallengeResultPanel", _cleared, 350, 1),
    ):
        made[f"UI/Prefabs/GameScene/{name}"] = _run_popup(name, page(), 0, 1)
        made[f"UI/Prefabs/NativeAd/{name}"] = _run_popup(name, page(), advert, scale)
    return made
