"""Wins, gifts, pickups and combo banners. What sounds during a run is in E minor, the key of the battle music."""

from functools import partial

from kit.instruments import (
    bell,
    brass,
    clang,
    clap,
    cymbal,
    guitar,
    kick,
    lead,
    marimba,
    pluck,
    run,
    scatter,
    snap,
    snare,
    sparkle,
    thump,
    whoosh,
)
from kit.synth import fade, glide, mix, pitch, room, shape, sine
from sound.catalogue import sound

COMBO_NOTES = "E4 G4 A4 B4 D5 E5 G5 A5 B5 D6 E6 G6".split()
COMBO_BANNERS = 6


def _combo(step):
    """Each further kill starts higher, runs longer and ends on a bigger hit."""
    notes = COMBO_NOTES[step : 2 * step + 2]
    end = 0.055 * (len(notes) - 1)
    top = pitch(notes[-1])
    return room(
        mix(
            (run(lead, " ".join(notes), 0.055, 0.08), 0.6),
            (brass(top, 0.4 + 0.06 * step), 0.8, end),
            (guitar(top / 4, 0.45), 0.45, end),
            (kick(), 0.6, end),
            (snare(), 0.4, end),
            (cymbal(0.5 + 0.15 * step), 0.1 + 0.04 * step, end),
        ),
        0.8,
    )


# The short delay lets the wreck's explosion speak first.
for _step in range(COMBO_BANNERS):
    sound(0.6 + 0.04 * _step, name=f"combo_{_step + 1}", delay=0.15)(partial(_combo, _step))


@sound(0.85, "1004")
def victory_fanfare():
    chords = [
        ("G4 B4 D5", 0, 0.11),
        ("G4 B4 D5", 0.13, 0.11),
        ("G4 B4 D5", 0.26, 0.11),
        ("G4 C5 E5", 0.39, 0.3),
        ("A4 D5 F#5", 0.78, 0.3),
        ("G3 D4 B4 D5 G5", 1.17, 1.2),
    ]
    horns = [(run(brass, notes, 0, seconds), 1, start) for notes, start, seconds in chords]
    drums = [(snare(), 0.4, start) for _, start, _ in chords]
    return room(
        mix(
            *horns,
            *drums,
            (kick(), 0.7, 1.17),
            (cymbal(1.5), 0.3, 1.17),
            (run(bell, "G5 B5 D6 G6", 0.07, 0.8), 0.35, 1.17),
        ),
        1.1,
        0.25,
    )


@sound(0.45, "1005")
def victory_confetti():
    popper = mix((thump(520, 180, 0.08), 0.8), (snap(2500, 0.15), 1))
    applause = scatter(lambda centre: snap(centre, 0.05, int(centre)), 170, 2.2, 900, 2600)
    return room(mix((popper, 1), (popper, 0.8, 0.16), (fade(applause, 0.3, 0.8), 0.7, 0.1), (sparkle(1.4, 14), 0.15)))


@sound(0.7, "1006")
def unlock():
    return room(
        mix(
            (clang(900, 0.08, 2), 0.6),
            (clap(), 0.4, 0.07),
            (run(marimba, "G4 C5 E5 G5", 0.07, 0.1), 0.8, 0.07),
            (run(brass, "E4 G4 C5", 0, 0.6), 0.7, 0.35),
            (run(bell, "C6 G6", 0, 0.9), 0.6, 0.35),
            (sparkle(0.6, 10), 0.2, 0.35),
        ),
        0.9,
    )


@sound(0.6, "1007")
def coins():
    shower = scatter(lambda frequency: clang(frequency, 0.16, 8), 22, 0.8, 1900, 3100)
    return room(mix((snap(1800, 0.05), 0.5), (run(bell, "G6 C7", 0.08, 0.6), 1), (shower, 0.6, 0.1)))


@sound(0.4, "9033")
def gauge_rise():
    """It follows the gauge, which waits 0.25 s and then climbs for 0.75 s."""
    swell = shape(sine(glide(0.75, pitch("C4"), pitch("C5")), 0.75), 0, 1, 1, 0)
    return room(mix((run(marimba, "C5 D5 E5 G5 A5 C6 D6 E6", 0.09, 0.03), 1, 0.25), (swell, 0.25, 0.25)))


@sound(0.75, "9035")
def gift_burst():
    burst = 0.7  # seconds that the box rattles first
    roll = [(snare(), 0.12 + 0.03 * beat, beat * burst / 14) for beat in range(14)]
    return room(
        mix(
            *roll,
            (whoosh(burst, 400, 1200, 4000), 0.2),
            (thump(400, 90, 0.25), 1, burst),
            (cymbal(1.1), 0.35, burst),
            (run(brass, "C4 G4 C5 E5", 0, 0.6), 0.9, burst),
            (run(bell, "C6 E6 G6 C7", 0.05, 0.7), 0.6, burst),
            (sparkle(0.7, 12), 0.2, burst),
        ),
        0.9,
    )


@sound(0.55, "9037")
def skill_ready():
    charge = shape(sine(glide(0.18, 300, 1300), 0.18), 0.2, 1, 0.6)
    return room(
        mix((charge, 0.4), (run(pluck, "E5 B5", 0.06, 0.2), 0.7, 0.06), (run(bell, "E6 B6", 0.06, 0.6), 1, 0.18))
    )


@sound(0.35, "9038")
def diamond():
    return room(mix((run(bell, "B6 E7", 0.05, 0.28), 1), (snap(6000, 0.015), 0.2)), 0.35)
