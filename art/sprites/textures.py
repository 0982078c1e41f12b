"""Pictures that models wear or that raw images show, by resource path. Their sizes are in pixels."""

from kit.palette import GREEN, INK, ORANGE, PINK, RED, SKY, WHITE, YELLOW, mix, tint
from kit.sprite import Sprite, moulded
from kit.svg import circle, downward, ellipse, group, lettering, line, path, rect, ring, spikes

FINISH_WORDS = {"English": "FINISH", "Chinese": "终 点", "ChineseTraditional": "終 點", "Japanese": "ゴール", "Korean": "결승선"}


def _finish_banner(language):
    squares = [(column, row) for column in range(32) for row in range(6) if (column + row) % 2]
    checks = rect(0, 0, 1024, 192) + group(rect(32 * column, 32 * row, 32, 32, INK) for column, row in squares)
    plate = rect(232, 14, 560, 164, downward(tint(RED, 0.15), RED), 36).outlined(7, YELLOW).outlined(5)
    size, baseline = (140, 142) if language == "English" else (116, 138)
    return Sprite(
        checks + plate + lettering(FINISH_WORDS[language], 512, baseline, size, WHITE, language).outlined(7, drop=6),
        1024,
        192,
    )


def _emoji():
    """Four by four faces in speech bubbles: the upper half is hurt or cross, the lower half gloats."""
    dots = ellipse(38, 40, 3.5, 5, INK).paired()
    cross_eyes = dots + line("M30,30L43,36", 4, INK).paired()
    dead_eyes = line("M33,35L43,45M43,35L33,45", 3.5, INK).paired()
    squeezed = line("M33,34L43,40L33,45", 3.5, INK).paired()
    wide_eyes = (circle(38, 39, 8).outlined(1.5) + circle(39, 39, 3, INK)).paired()
    dizzy_eyes = (ring(38, 39, 6.5, 2.5, INK) + circle(38, 39, 2, INK)).paired()
    smiling_eyes = line("M32,42Q38,32 44,42", 3.5, INK).paired()
    shades = path("M27,34H48V41Q46,48 37,48T27,38Z", INK).paired() + line("M46,36H54", 3, INK)
    starry_eyes = spikes(37, 39, 9, 4, 5, RED, 1).paired()
    wink = ellipse(38, 40, 3.5, 5, INK) + line("M56,41Q62,35 68,41", 3.5, INK)
    tears = line("M35,48V64", 6, SKY).paired()

    frown, wobble = line("M39,62Q50,51 61,62", 4, INK), line("M36,59Q41,53 45,59T55,59T64,59", 3.5, INK)
    scream = ellipse(50, 60, 7, 9, INK)
    gritted = rect(37, 54, 26, 10, WHITE, 4).outlined(2) + line("M46,54V64", 1.5, INK).paired()
    laugh = path("M34,51H66Q65,69 50,69T34,51Z", INK, 1).under(ellipse(50, 69, 10, 7, PINK), rect(36, 51, 28, 5))
    smirk = line("M39,58Q54,66 64,53", 4, INK)
    tongue = rect(47, 57, 12, 13, PINK, 6).outlined(1.5) + line("M37,55Q50,62 63,55", 4, INK)

    hot = mix(RED, ORANGE, 0.35)
    faces = [
        (hot, cross_eyes + frown), (hot, cross_eyes + gritted), (YELLOW, dead_eyes + scream), (YELLOW, dizzy_eyes + wobble),
        (YELLOW, tears + squeezed + frown), (YELLOW, wide_eyes + scream), (hot, squeezed + gritted), (YELLOW, wide_eyes + wobble),
        (YELLOW, smiling_eyes + laugh), (YELLOW, shades + smirk), (YELLOW, wink + tongue), (YELLOW, starry_eyes + laugh),
        (YELLOW, squeezed + laugh), (YELLOW, cross_eyes + smirk), (YELLOW, shades + laugh), (YELLOW, squeezed + tongue),
    ]  # fmt: skip
    bubble = (circle(50, 46, 39) + path("M38,80L50,93L62,80Z")).outlined(3.5)
    cells = [bubble + moulded(circle(50, 46, 32), color, 4).outlined(2) + face for color, face in faces]
    return Sprite(
        group(cell.at(100 * (at % 4), 100 * (at // 4)) for at, cell in enumerate(cells)).scaled(1.28, 0, 0), 512, 512
    )


def _task_line():
    """Hazard stripes that repeat sideways."""
    stripes = group(path(f"M{x},32L{x + 32},0H{x + 64}L{x + 32},32Z", INK) for x in (-64, 0, 64))
    return Sprite(rect(0, 0, 128, 32, YELLOW) + stripes + rect(0, 0, 128, 4, INK) + rect(0, 28, 128, 4, INK), 128, 32)


def _task_stamp():
    seal = moulded(spikes(64, 63, 56, 48, 14, soften=2), GREEN).outlined(5, drop=2)
    return Sprite(seal + line("M41,63L58,80L88,46", 14, WHITE).outlined(4), 128, 128)


def sprites():
    suffixes = {language: "" if language == "English" else f"_{language}" for language in FINISH_WORDS}
    banners = {f"Textures/FinishBanner{suffix}": _finish_banner(language) for language, suffix in suffixes.items()}
    task = {"Textures/TaskLine": _task_line(), "Textures/TaskStamp": _task_stamp()}
    return {**banners, **task, "Textures/Emoji": _emoji()}
