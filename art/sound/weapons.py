"""What the weapons' templates name as their open, idle, fire and hit sounds."""

import numpy as np

from kit.instruments import blast, clang, debris, dent, engine, scatter, snap, thump, whoosh
from kit.synth import (
    bandpass,
    decay,
    drive,
    drop,
    fade,
    glide,
    highpass,
    lowpass,
    mix,
    noise,
    pulse,
    room,
    samples,
    saw,
    shape,
    sine,
)
from sound.catalogue import sound


def _grind(teeth, ring, seconds):
    """Teeth biting metal so many times a second. The game restarts it while they bite, so it has no tail."""
    bite = noise(seconds, 2) * (1.2 + saw(teeth, seconds))
    scream = sum(bandpass(bite, ring * ratio, 14) for ratio in (1, 1.52, 2.3))
    return fade(mix((scream, 1), (bandpass(bite, 3500), 0.35), (engine(teeth, seconds), 0.45)), 0.008, 0.04)


def _cluck(seconds, *pitches):
    throat = pulse(glide(seconds, *pitches) * (1 + 0.04 * sine(63, seconds)), seconds, 0.25)
    return shape(bandpass(throat, 1050, 3) + 0.7 * bandpass(throat, 2300, 4), 0.5, 1, 0.8, 0.6, 0)


@sound(0.42)
def saw_hit():
    return _grind(glide(0.5, 230, 185, 205, 225), 1750, 0.5)


@sound(0.42)
def drill_hit():
    return _grind(glide(0.45, 130, 105, 128), 950, 0.45) * (1 + 0.4 * sine(27, 0.45))


@sound(0.5)
def guns_hit():
    """A burst, which the game restarts for as long as the guns fire."""

    def shot(index):
        return mix((drive(snap(1700, 0.09, index), 3), 1), (thump(340, 130, 0.07), 0.6), (dent(650, 0.07), 0.5))

    return mix(*((shot(index), 1 - 0.2 * (index % 2), index * 0.085) for index in range(4)))


@sound(0.45)
def blaster_hit():
    zap = decay(lowpass(pulse(drop(0.16, 2600, 330, 0.035), 0.16, 0.3), 5000), 0.06)
    return mix((zap, 1), (snap(3000, 0.04), 0.4), (dent(800, 0.1), 0.35, 0.03))


@sound(0.5)
def chop_hit():
    blow = mix((snap(2800, 0.06), 0.9), (clang(560, 0.2, 5), 1), (thump(260, 120, 0.08), 0.6))
    return mix((blow, 1), (blow, 0.7, 0.11), (debris(0.15, 3), 0.2, 0.1))


@sound(0.8)
def ram_hit():
    punch = drive(mix((thump(260, 62, 0.3), 0.7), (dent(600, 0.28), 1), (clang(310, 0.35, 6), 0.8)), 3)
    piston = decay(bandpass(noise(0.25), 5000), 0.08, attack=0.02)
    return room(mix((punch, 1), (piston, 0.2, 0.12), (debris(0.3, 5, 2), 0.18, 0.05)), 0.45)


@sound(0.6)
def bumper_hit():
    return drive(mix((thump(200, 85, 0.2), 0.6), (clang(370, 0.25, 9), 0.8), (dent(500, 0.2), 0.8)), 2)


@sound(0.55)
def club_hit():
    bonk = decay(sine(drop(0.16, 720, 430, 0.03), 0.16), 0.04)
    return room(mix((bonk, 1), (snap(1600, 0.04), 0.7), (clang(330, 0.22, 10), 0.55)), 0.3)


@sound(0.4)
def turret_hit():
    ricochet = decay(sine(glide(0.18, 3300, 1500), 0.18), 0.06)
    return mix((drive(snap(1500, 0.1), 3), 1), (thump(380, 140, 0.07), 0.7), (ricochet, 0.18, 0.04))


@sound(0.7)
def cannon_fire():
    return room(mix((thump(330, 60, 0.3), 0.9), (blast(0.4, 4), 1), (clang(700, 0.08, 11), 0.2, 0.22)), 0.6)


@sound(0.7)
def cannon_hit():
    return room(mix((blast(0.7, 5), 1), (clang(230, 0.35, 12), 0.45), (debris(0.4, 6, 3), 0.16, 0.08)))


@sound(0.55)
def missile_fire():
    motor = decay(lowpass(saw(glide(0.45, 260, 900), 0.45), 2500), 0.15, attack=0.02)
    return mix((thump(420, 150, 0.08), 0.7), (drive(whoosh(0.55, 700, 3400, 2400), 2), 1), (motor, 0.25))


@sound(0.65)
def missile_hit():
    return room(mix((blast(0.55, 6), 1), (snap(3500, 0.2), 0.4), (debris(0.3, 5, 4), 0.15, 0.05)))


@sound(0.45)
def bomb_drop():
    """The bomber has one sound to a bomb, so it holds the fall and the burst."""
    fall = 0.45
    whistle = shape(sine(glide(fall, 2100, 1050), fall), 0.3, 1, 1, 0.6)
    return room(mix((clang(800, 0.05), 0.2), (whistle, 0.16), (blast(0.9, 7), 1, fall)))


@sound(0.9)
def hammer_hit():
    return room(
        mix(
            (thump(180, 42, 0.6), 0.9),
            (drive(clang(165, 0.9, 13), 2), 0.9),
            (blast(0.6, 8), 0.8),
            (debris(0.5, 8, 5), 0.15, 0.1),
        ),
        0.9,
        0.25,
    )


@sound(0.55)
def hen_open():
    clucks = [(_cluck(0.08, 330, 470, 360), 0.7, start) for start in (0, 0.16, 0.3, 1.1, 1.28)]
    wings = [(whoosh(0.09, 500, 900), 0.25, 0.11 * beat) for beat in range(8)]
    return room(mix(*clucks, *wings, (_cluck(0.45, 420, 800, 760, 700, 560), 1, 0.46)), 0.3, 0.12)


@sound(0.6)
def egg_hit():
    shell = scatter(lambda centre: snap(centre, 0.015, int(centre)), 5, 0.05, 2500, 5000)
    splat = decay(bandpass(noise(0.25), glide(0.25, 2000, 350), 3), 0.08)
    return mix((shell, 0.8), (splat, 1, 0.02), (blast(0.35, 9), 0.55, 0.02))


@sound(0.55)
def flame_open():
    return mix(
        (clang(1500, 0.04), 0.4),
        (clang(1600, 0.04), 0.4, 0.07),
        (thump(140, 65, 0.35), 0.7, 0.14),
        (drive(whoosh(0.7, 250, 1400, 500, q=0.8), 2), 1, 0.12),
    )


@sound(0.45, loop=True)
def flame_loop():
    """Two turns of the same noise are filtered and the second is kept, whose end then meets its start."""
    seconds = 2

    def twice(seed):
        return np.tile(noise(seconds, seed), 2)

    roar = lowpass(twice(1), 900) * (1 + 14 * lowpass(twice(2), 18))
    crackle = bandpass(twice(3) * (np.abs(twice(4)) > 0.9993), 2600)
    jet = mix((drive(roar, 2), 1), (bandpass(twice(5), 2400, 0.7), 0.3), (crackle, 0.5))
    return highpass(jet, 70)[samples(seconds) :]
