"""The home screen's prompts: for a rating, and the gift pack's offer and reward."""

from kit import ui

STAGE = dict(anchor="top", pivot="top", at=(0, -84))


def _rate():
    stars = [
        ui.image(
            f"Star{place + 2}",
            "icon_star",
            size=150 - 26 * abs(place),
            at=(round(place * (124 - 7 * abs(place))), 16 - 11 * place**2),
            turn=-10 * place,
            TweenAnimation=ui.bob(12, 0.8) | {"delay": 0.15 * (place + 2)},
        )
        for place in (-2, 2, -1, 1, 0)
    ]
    size = (272, 104)
    return ui.popup(
        "RatePanel",
        "@30017",
        ui.stage(stars, size=(560, 250), **STAGE),
        ui.label("IntroLabel", "@30014", "body", font=34, at=(0, -88), size=(560, 120)),
        ui.grid(
            "buttons",
            ui.button("unlike", "plain", "@30016", size=size),
            ui.button("like", "go", "@30015", size=size),
            cell=size,
            spacing=(16, 0),
            anchor="bottom",
            at=(0, 114),
            size=(564, size[1]),
        ),
        height=650,
        color="gold",
        close=None,
    )


def _gift_pack(name, text, button, close):
    diamonds = ui.image("icon", "Results/diamond_heap", size=290, at=(0, 26), TweenAnimation=ui.bob(10))
    count = ui.label("count", "300", "hero", font=76, anchor="bottom", at=(0, 58), size=(400, 90))
    return ui.popup(
        name,
        "@30001",
        ui.stage(diamonds, count, **STAGE),
        ui.label("desc", text, "body", at=(0, -126), size=(560, 130)),
        button,
        height=750,
        color="purple",
        title_name="title",
        close=close,
    )


def views():
    place = dict(anchor="bottom", at=(0, 116), size=(420, 108))
    feature = ui.button("feature", "go", "@30003", label_name="featureDesc", **place)
    get = ui.button("get", "go", "@GemsPop03", **place)
    return {
        "UI/Prefabs/GameScene/RatePanel": _rate(),
        "UI/Prefabs/ContentInfoBox": _gift_pack("ContentInfoBox", "@30002", feature, "close"),
        "UI/Prefabs/RewardBox": _gift_pack("RewardBox", "@30004", get, None),
    }
