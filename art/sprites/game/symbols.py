"""Outlined icons. Those that code shows at their native size have that size here."""

from kit import icons
from kit.palette import GREEN, NAVY, RED, SLATE, WHITE, mix
from kit.sprite import icon, large

PLAIN = """cash diamond flag advert lock tick cross plus gear pause play home car garage wrench calendar trophy heart bolt
star sound music haptics skull clock endless gift""".split()
DIRECTIONS = {"up": 0, "right": 90, "down": 180, "left": 270}


def sprites():
    return {
        **{f"icon_{name}": icon(getattr(icons, name)()) for name in PLAIN},
        **{f"icon_{name}": icon(icons.arrow(degrees), 72) for name, degrees in DIRECTIONS.items()},
        "icon_star_empty": icon(icons.star().painted(mix(NAVY, SLATE, 0.4)), 64),
        "icon_tick_white": icon(icons.white(icons.tick(WHITE)), 64),
        "home_money": icon(icons.cash(), 60),
        "home_diamond": icon(icons.diamond(), 56),
        "end_money": icon(icons.cash(), 44),
        "end_video": icon(icons.advert(), 44),
        "end_icon_money": large(icons.heap(icons.cash()), 180),
        "end_icon_diamond": large(icons.heap(icons.diamond()), 180),
        "store_back": icon(icons.arrow(270), 60),
        "store_slide_left": icon(icons.chevron(270), 72),
        "store_slide_right": icon(icons.chevron(90), 72),
        "store_attribute_up": icon(icons.arrow(0, GREEN), 36),
        "store_attribute_down": icon(icons.arrow(180, RED), 36),
        "game_kill_top1": icon(icons.skull(), 44),
        "game_kill_top2": icon(icons.diamond(), 44),
        "task_accelerate": icon(icons.boost(), 80),
        "task_beat": icon(icons.skull(), 80),
        "task_gem": icon(icons.diamond(), 80),
        "task_hitObstacle": icon(icons.cone(), 80),
        "gift_body": large(icons.gift_body(), 240),  # these two share one frame: laid on each other they are the box
        "gift_lid": large(icons.gift_lid(), 240),
        "airdrop": large(icons.parachute(), 160),
        "finger": large(icons.finger(), 150),
    }
