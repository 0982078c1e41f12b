"""The popups at the end of a run. Each comes plain, and with room for a native advert below it."""

from kit import animation as anim
from kit import ui
from kit.palette import DIAMOND, LIME, PINK, RED, YELLOW
from sprites.results import BAR, BAR_EDGE

PAGE = (768, 1280)
NATIVE_PAGE = dict(scale=0.8, at=(0, 145))  # between the currencies and an advert 350 high
GAUGE_Y = 100
BAR_Y, BUTTON_Y, DECLINE_Y = -275, -405, -510
SHADE = 0.48

BOX = 274
BOX_FOOT = 0.1  # of its picture's height: what the box squashes and rocks about


def _box_clips():
    def hop(seconds, height, tilt):
        def keys(*values):
            return [(seconds * share, value) for share, value in zip((0, 0.2, 0.4, 0.55, 0.75, 1), values)]

        flat, tall = (1.1, 0.88, 1), (0.95, 1.08, 1)
        return [
            anim.scale("Box", *keys(1, flat, tall, 1, (1.06, 0.93, 1), 1)),
            anim.move("Box", *keys((0, 0), (0, 0), (0, height), (0, height), (0, 0), (0, 0))),
            anim.turn("Box", *keys(0, 0, tilt, -tilt, 0, 0)),
            anim.move("Lid", *keys((0, 0), (0, 0), (0, 0), (0, height * 0.7), (0, height * 0.3), (0, 0))),
        ]

    rattle = [(0.05 * beat, (-1) ** beat * 1.2 * beat) for beat in range(12)]
    boom = anim.clip(
        0.7,  # as long as its sound rattles
        anim.turn("Box", *rattle, (0.6, 0)),
        anim.scale("Box", (0, 1), (0.45, 1.2), (0.58, (1.45, 0.9, 1)), (0.7, (1.15, 1.55, 1), "OutQuad")),
        anim.move("Lid", (0.58, (0, 0)), (0.7, (20, 110), "OutQuad")),
        anim.turn("Lid", (0.58, 0), (0.7, -25, "OutQuad")),
        anim.scale("Halo", (0, 1), (0.7, 2.6, "InQuad")),
    )
    return {
        "ani_idle": anim.clip(1.6, *hop(1.1, 8, 2), loop=True),
        "ani_lightIdle": anim.clip(0.7, *hop(0.7, 24, 6), anim.scale("Halo", (0, 1), (0.35, 1.3), (0.7, 1)), loop=True),
        "ani_boom": boom,
    }


def _gift_box():
    parts = ui.image("Body", "gift_body", size=BOX), ui.image("Lid", "gift_lid", size=BOX)
    return ui.node(
        "BLAniBox",
        ui.image("Halo", "glow", size=(340, 340), color="#ffd84ae0"),
        ui.node("Box", *parts, size=(BOX, BOX), pivot=(0.5, BOX_FOOT), at=(0, 14 - BOX * (0.5 - BOX_FOOT))),
        SkeletonAnimation=anim.write_skeleton("Animations/UI/GiftBox", _box_clips(), "ani_idle"),
    )


def _stars(name, reach=190):
    """Glints round a prize, each at its own time."""
    places = [(-0.9, 0.55, 64), (0.85, 0.8, 48), (1, -0.25, 60), (-0.75, -0.6, 44), (-0.2, 1.05, 40)]
    glints, tracks = [], []
    for at, (x, y, size) in enumerate(places):
        start = 0.28 * at
        glints.append(ui.image(f"Glint{at}", "sparkle", size=size, at=(round(x * reach), round(y * reach))))
        tracks.append(anim.scale(f"Glint{at}", (start, 0), (start + 0.3, 1.3), (start + 0.7, 0)))
        tracks.append(anim.turn(f"Glint{at}", (start, 0), (start + 0.7, 90)))
    twinkle = {"ani_idle": anim.clip(1.9, *tracks, loop=True)}
    return ui.node(name, glints, SkeletonAnimation=anim.write_skeleton("Animations/UI/Stars", twinkle, "ani_idle"))


def _spotlight(rays_name, glow_name, color):
    glow = ui.image(glow_name, "glow", size=(680, 680), color=f"{color}e0", TweenAnimation=ui.pulse(1.15, 1.2))
    return [ui.rays(rays_name, 760, f"{color}e8"), glow]


def _ring(back, charge, color, amount):
    fill = {"fill": "Clockwise", "fillAmount": amount}
    return [ui.image(back, "Results/gauge_back"), ui.image(charge, "Results/gauge_fill", color=color, Image=fill)]


def _gauge(name, prefix, prize, **how):
    percent = ui.label(f"{prefix}Label", "60%", "button", font=44, at=(0, 2), size=(-24, -12))
    plate = ui.image(f"{prefix}Plate", "panel_dark", percent, size=(170, 76), at=(0, -180))
    ring = _ring(f"{prefix}Back", f"{prefix}Charge", YELLOW, 0.6)
    return ui.node(name, ring, plate, prize, size=(400, 400), at=(0, GAUGE_Y), **how)


def _title(name, text, color, label_name, y):
    return ui.node(
        name,
        ui.label("LevelLabel", "@4001", "button", at=(0, 88), size=(560, 56)),
        ui.ribbon("LevelMark", text, color, label_name, width=500, scale=1.2),
        size=(600, 130),
        at=(0, y),
    )


def _amount(name, x, color="#ffffff", text="+0", width=150):
    return ui.label(name, text, "button", font=48, color=color, align="Left", pivot="left", at=(x, 3), size=(width, 60))


def _tally(prefix, kill_icon, currency, color):
    """Cars wrecked on the left, and what they earn on the right."""
    return [
        ui.image(f"{prefix}KillIcon", kill_icon, size=68, at=(-205, 2)),
        _amount(f"{prefix}KillCountLabel", -160, text="×0", width=110),
        ui.image(f"{prefix}Arrow", "icon_right", size=36, at=(-18, 2), color="#8fb8ff"),
        ui.image(f"{prefix}{currency}Icon", f"icon_{currency.lower()}", size=76, at=(55, 2)),
        _amount(f"{prefix}Got{currency}Label", 100, color),
    ]


def _bonus_row():
    words = dict(align="Left", pivot="left", size=(230, 38))
    return ui.node(
        "BonusRow",
        ui.label("N2IntroLabel1", "@4014", "value", font=34, at=(-230, 19), **words),
        ui.label("N2IntroLabel2", "@4015", "small", font=26, at=(-230, -16), **words),
        ui.image("N2DiamondIcon", "icon_diamond", size=76, at=(55, 2)),
        _amount("N2DiamondLabel", 100, DIAMOND),
        active=False,
    )


def _big_button(name, meaning, text, label_name, **how):
    return ui.button(name, meaning, text, label_name=label_name, size=(440, 120), at=(0, BUTTON_Y), **how)


def _multiplied_button(name, prefix, placement, *children):
    """Shows what the advert pays while the arrow moves."""
    times = ui.label(f"{prefix}TimesLabel", "x4", "button", font=40, at=(0, 2), size=(76, 52))
    return ui.button(
        name,
        "advert",
        None,
        ui.image(f"{prefix}Icon", "icon_advert", size=82, at=(-158, 5)),
        ui.image(f"{prefix}CurrencyIcon", "home_diamond", at=(-56, 5), scale=1.3),
        _amount(f"{prefix}CountLabel", -8, text="160"),
        *children,
        ui.image(f"{prefix}TimesBG", "burst", times, size=108, at=(208, 34), turn=-10, TweenAnimation=ui.pulse(1.12)),
        size=(440, 120),
        at=(0, BUTTON_Y),
        **ui.pressable(placement=placement),
    )


def _decline(name, y=DECLINE_Y):
    return ui.text_button(name, "@4005", at=(0, y))


def _results():
    flag = ui.image("Image", "icon_flag", size=72, at=(-46, 6)), _amount("FlagLabel", -8, text="+1", width=70)
    pile = ui.image("BDiamondIcon", "Results/diamond_heap", TweenAnimation=ui.bob())
    row, bonus = dict(size=(540, 92)), dict(at=(0, 150), active=False)
    return ui.node(
        "NormalLayer",
        ui.node("DiamondLight", _spotlight("Light", "Light2", DIAMOND), **bonus),
        _title("NLabelNode", "@4002", "green", "CompleteLabel", 400),
        ui.node("DiamondLayer", pile, _stars("AniStar"), **bonus),  # what flies from it passes over the title
        ui.image("NFlagNode", "panel_dark", *flag, size=(160, 76), at=(270, 265)),
        ui.image("NDiamondBG", "panel_dark", _tally("ND", "marker_diamond", "Diamond", DIAMOND), at=(0, -280), **row),
        ui.image(
            "NCashBG",
            "panel_dark",
            ui.node("CashRow", _tally("N1", "icon_skull", "Cash", LIME)),
            _bonus_row(),
            at=(0, -182),
            **row,
        ),
        _big_button("NextBtn", "go", "@4004", "NextLabel"),
        _multiplied_button("DiamondAdsBtn", "DAds", "ad_reward_bonus"),
        _decline("DiamondNoThanksBtn"),
        CanvasGroup={},
    )


def _gift():
    prizes = [
        ui.image("Gift_weapon", "Icons/weapon_Hen_large", scale=1.3),
        ui.image("Gift_car", "Icons/car_Muscle", scale=1.45, active=False),
        ui.image("Gift_cash", "Results/cash_heap", active=False),
        ui.image("Gift_diamond", "Results/diamond_heap", active=False),
    ]
    shown = ui.node("Prize", prizes, TweenAnimation=ui.bob())
    try_it = ui.node(
        "AdsFace", ui.label("AdsIntroLabel", "@4011", "button", font=48, at=(44, 0), size=(296, 72)), at=(0, 6)
    )
    return ui.node(
        "GiftLayer",
        ui.node("Podium", _spotlight("GiftRays", "GiftGlow", "#ffd24d"), at=(0, 80)),
        ui.ribbon("GiftRibbon", "", "purple", "GotGiftLabel", width=540, scale=1.2, at=(0, 400)),
        ui.node("Stand", shown, _stars("GiftStars", 230), at=(0, 80)),
        _big_button("GNextBtn", "go", "@4012", "GNextLabel", icon="icon_garage"),
        _multiplied_button("AdsBtn", "Ads", None, try_it),
        _decline("NoThanksBtn"),
        scale=0,
    )


def _multiplier_bar():
    """Code adds the segments to "DTBg" and their labels to "DTBg1"."""
    return ui.node(
        "DynamicTimesLayer",
        ui.image("DTBg1", "card", size=(BAR[0] + 48, 148), at=(0, 24)),
        ui.image("DTBg", None, size=[side - 2 * BAR_EDGE for side in BAR], Mask={}),
        ui.image("DTFrame", "Results/bar_frame"),
        ui.image("DTArrow", "Results/pointer", at=(0, -28)),
        size=BAR,
        at=(0, BAR_Y),
        scale=0,
    )


def _finish_layer(**place):
    car = ui.image("WrappedCar", "Results/wrapped_car", at=(0, 14), turn=-3, TweenAnimation=ui.sway(6, 0.7))
    page = ui.node(
        "Node",
        _results(),
        _gauge("BoxLayer", "BL", _gift_box()),
        _gauge("CarLayer", "CL", car, active=False),
        _gift(),
        _multiplier_bar(),
        ui.node("ExplodeUI", size=(1, 1), at=(0, GAUGE_Y)),
        size=PAGE,
        CanvasGroup={},
        **place,
    )
    return ui.open_popup("FinishLayer", page, shade=SHADE, UserData={"FinishLayer_NCashBGPosOffsetY": 100})


def _die_layer(**place):
    heart = ui.image("CountdownHeart", "Results/heart", TweenAnimation=ui.pulse(1.14, 0.35))
    page = ui.node(
        "Page",
        _title("Title", "@4003", "red", "FailLabel", 360),
        ui.node(
            "Countdown",
            ui.image("CountdownGlow", "glow", size=(720, 720), color=f"{RED}90"),
            _ring("CountdownBg", "CountdownProg", PINK, 1),
            heart,
            at=(0, 50),
        ),
        ui.label("IntroLabel", "@4006", "button", at=(0, -220), size=(660, 60)),
        ui.advert_button(
            "AdsBtn", "ad_reward_game_continue", "@4004", icon_name="Image", size=(440, 120), at=(0, -345)
        ),
        _decline("NoThanksBtn", -455),
        size=PAGE,
        **place,
    )
    return ui.open_popup("DieLayer", page, shade=SHADE, UserData={})


def views():
    times = ui.label("LabelMode1", "x2", font=44, size=(80, 52), Text={"outline": 2.6, "shadow": [0, -2]})
    made = {"UI/Prefabs/GameScene/LabelMode1": times}
    for folder, place in (("GameScene", {}), ("NativeAd", NATIVE_PAGE)):
        made[f"UI/Prefabs/{folder}/FinishLayer"] = _finish_layer(**place)
        made[f"UI/Prefabs/{folder}/DieLayer"] = _die_layer(**place)
    return made
