"""The banners of a kill streak, hotter with each kill."""

from kit.palette import LIME, ORANGE, PINK, RED, SKY, WHITE, YELLOW, tint
from kit.sprite import Sprite, deep
from kit.svg import downward, lettering

COLORS = (SKY, LIME, YELLOW, ORANGE, RED, PINK)
WORDS = {
    "English": ("SMASH!", "DOUBLE!", "TRIPLE!", "RAMPAGE!", "MAYHEM!", "LEGEND!"),
    "Chinese": ("击毁!", "双杀!", "三连杀!", "横冲直撞", "势不可挡", "公路传奇"),
    "ChineseTraditional": ("擊毀!", "雙殺!", "三連殺!", "橫衝直撞", "勢不可擋", "公路傳奇"),
    "Korean": ("격파!", "더블!", "트리플!", "폭주!", "대혼란!", "전설!"),
}


def _shout(words, size, color, language="English"):
    letters = lettering(
        words, 300, 110, size, downward((0.25, WHITE), (0.55, tint(color, 0.2)), (0.9, color)), language
    )
    return Sprite(letters.outlined(2, deep(color, 0.45), drop=4).outlined(4, drop=2).leaning(10), 600, 160, trim=True)


def sprites():
    banners = {}
    for step, color in enumerate(COLORS, 1):
        banners[f"combo_count_{step}"] = _shout(f"x{step}", 80, color)
        banners[f"combo_{step}"] = _shout(WORDS["English"][step - 1], 64, color)
        for language in list(WORDS)[1:]:
            banners[f"combo_{step}_{language}"] = _shout(WORDS[language][step - 1], 56, color, language)
    return banners
