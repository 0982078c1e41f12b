"""Buttons, the garage and notices. Pitched sounds are in C major, the key of the home music."""

from functools import partial

from kit.instruments import bell, clang, debris, dent, marimba, pluck, run, snap, sparkle, thump, whoosh
from kit.synth import bandpass, decay, glide, mix, pitch, room, saw, shape, sine
from sound.catalogue import sound


def _pop(note):
    """A bubble that bends up into its note."""
    top = pitch(note)
    return mix((decay(sine(glide(0.09, top * 0.6, top, top, top), 0.09), 0.03), 1), (snap(3500, 0.012), 0.3))


def _ratchet(clicks, step):
    return mix(*((clang(1300 + 70 * index, 0.04, index), 1, index * step) for index in range(clicks)))


def _tab(note):
    return room(mix((marimba(pitch(note), 0.02), 1), (whoosh(0.09, 1500, 3500), 0.25)), 0.25, 0.1)


for _key, _name, _note in [("1010", "tab_side", "E5"), ("1010_b", "tab_top", "G5"), ("1010_c", "tab_front", "C5")]:
    sound(0.3, _key, _name)(partial(_tab, _note))


@sound(0.4, "1002")
def button():
    return mix((_pop("G5"), 1), (thump(420, 260, 0.05), 0.4))


@sound(0.6, "1003")
def hint():
    return room(mix((run(bell, "G5 C6", 0.11, 0.5), 1), (whoosh(0.2, 700, 2600), 0.25)))


@sound(0.22, "1008")
def counter_tick():
    return mix((bell(pitch("G6"), 0.07), 1), (snap(5000, 0.01), 0.3))


@sound(0.6, "1009")
def car_drop():
    landing = 0.3  # seconds that the show car falls
    spring = decay(sine(480 * (1 + 0.18 * sine(17, 0.35)), 0.35), 0.1)
    return room(
        mix(
            (whoosh(landing, 2200, 600), 0.3),
            (thump(190, 70, 0.3), 0.6, landing),
            (dent(520, 0.2), 0.7, landing),
            (spring, 0.3, landing + 0.04),
            (debris(0.2, 4), 0.2, landing),
        )
    )


@sound(0.35, "1011")
def weapon_select():
    return mix((_pop("C6"), 1), (_ratchet(2, 0.04), 0.6))


@sound(0.55, "1011_b")
def weapon_fit():
    wrench = shape(bandpass(saw(glide(0.2, 160, 420), 0.2), 1700, 1.5), 0.5, 1, 0.8)
    return room(
        mix(
            (wrench, 0.4),
            (_ratchet(6, 0.033), 0.5),
            (clang(420, 0.3, 3), 0.9, 0.22),
            (thump(240, 110, 0.12), 0.8, 0.22),
        ),
        0.4,
        0.15,
    )


@sound(0.65, "1012")
def weapon_upgrade():
    return room(
        mix(
            (clang(520, 0.2, 4), 0.6),
            (run(pluck, "C5 E5 G5 C6 E6", 0.055, 0.25), 0.9, 0.04),
            (bell(pitch("G6"), 0.6), 0.7, 0.31),
            (sparkle(0.4, 7), 0.2, 0.3),
        )
    )
