"""The instruments that music and effects share, which makes them sound of one family.

Pitched ones take a frequency and a length in seconds.
"""

import numpy as np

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
    pitch,
    pulse,
    saw,
    sine,
    times,
)


def _partials(frequency, seconds, partials):
    """Sums (frequency ratio, level, decay as a share of the length) rows, leaving out what nobody would hear."""
    return sum(
        level * decay(sine(frequency * ratio, seconds), seconds * share)
        for ratio, level, share in partials
        if frequency * ratio < 16000
    )


def _vibrato(frequency, seconds, depth=0.008):
    return frequency * (1 + depth * sine(5.8, seconds) * np.clip(times(seconds) / 0.15 - 0.8, 0, 1))


def bell(frequency, seconds):
    return _partials(frequency, seconds, [(1, 1, 0.28), (2, 0.35, 0.2), (3.01, 0.16, 0.12), (5.4, 0.08, 0.05)])


def marimba(frequency, seconds):
    return _partials(frequency, seconds + 0.25, [(1, 1, 0.3), (2, 0.15, 0.2), (4, 0.4, 0.08), (9.9, 0.12, 0.025)])


def keys(frequency, seconds):
    """An electric piano."""
    bark = 1.6 * decay(sine(frequency, seconds), 0.18)
    return decay(sine(frequency, seconds, phase=bark), 0.5, attack=0.003)


def pluck(frequency, seconds):
    tone = lowpass(pulse(frequency, seconds, 0.3), drop(seconds, 7000, frequency * 1.5, 0.04), q=1.2)
    return decay(tone, 0.12)


def whistle(frequency, seconds):
    wobble = _vibrato(frequency, seconds)
    return fade(sine(wobble, seconds) + 0.25 * sine(wobble * 2, seconds) + 0.12 * sine(wobble * 3, seconds), 0.02, 0.05)


def lead(frequency, seconds):
    wobble = _vibrato(frequency, seconds)
    tone = 0.6 * pulse(wobble, seconds, 0.35) + 0.4 * saw(wobble * 1.005, seconds) + 0.3 * saw(wobble / 2, seconds)
    return fade(lowpass(tone, drop(seconds, 6500, 3200, 0.1)), 0.005, 0.03)


def brass(frequency, seconds):
    wobble = _vibrato(frequency, seconds, 0.005)
    section = sum(saw(wobble * detune, seconds, 0.3 * index) for index, detune in enumerate((0.996, 1, 1.004)))
    opening = np.interp(times(seconds), [0, 0.04, 0.3], [1.5, 7, 4]) * frequency
    return fade(lowpass(section, opening), 0.012, seconds / 3)


def guitar(frequency, seconds):
    """An overdriven root and fifth."""
    strings = saw(frequency, seconds) + saw(frequency * 1.498, seconds) + 0.6 * saw(frequency * 2.004, seconds)
    return decay(highpass(lowpass(lowpass(drive(strings, 7), 3200), 4500), 140), seconds * 1.2, attack=0.003)


def bass(frequency, seconds):
    growl = lowpass(saw(frequency, seconds, 0), drop(seconds, 2000, 450, 0.07), q=1.4)
    return decay(drive(growl - 0.6 * sine(frequency, seconds), 1.6), 0.6, attack=0.004)


def run(instrument, notes, step, seconds):
    """Plays notes, written with spaces between them, one every `step` seconds; a step of 0 gives a chord."""
    return mix(*((instrument(pitch(note), seconds), 1, index * step) for index, note in enumerate(notes.split())))


def thump(start, end, seconds):
    return drive(decay(sine(drop(seconds, start, end, seconds / 8), seconds), seconds / 4), 2)


def snap(centre, seconds, seed=0):
    return decay(bandpass(noise(seconds, seed), centre, 0.8), seconds / 5, attack=0.0005)


def kick():
    return mix((thump(190, 52, 0.22), 1), (snap(3000, 0.02), 0.3))


def snare():
    return mix((thump(290, 185, 0.1), 0.6), (snap(3200, 0.24, 1), 1))


def clap():
    return mix((snap(1400, 0.03, 2), 0.7), (snap(1500, 0.03, 3), 0.8, 0.011), (snap(1600, 0.2, 4), 1, 0.022))


def tom():
    return mix((thump(230, 125, 0.25), 1), (snap(1500, 0.04), 0.3))


def cymbal(seconds):
    """A closed hi-hat when short, a crash when long."""
    alloy = sum(pulse(frequency, seconds) for frequency in (317, 465, 571, 807, 1091, 1237)) / 8
    return decay(lowpass(highpass(alloy + noise(seconds, 5), 6000), 12000), seconds / 4)


def clang(frequency, seconds, seed=0):
    """Struck sheet metal: many modes in no harmony, the higher dying sooner."""
    ratios = np.concatenate([[1], np.random.RandomState(seed).uniform(1.3, 9, 16)])
    return _partials(frequency, seconds, [(ratio, ratio**-0.6, 0.25 * ratio**-0.5) for ratio in ratios])


def dent(centre, seconds):
    """A panel giving way: the body of a blow, in the range that a phone's speaker has."""
    return decay(drive(bandpass(noise(seconds, 8), drop(seconds, centre * 2, centre, 0.04), 2), 4), seconds / 4)


def whoosh(seconds, *centres, q=1.5):
    """Air that swells and dies while its pitch passes through the centres."""
    air = lowpass(bandpass(noise(seconds, 6), glide(seconds, *centres), q), 7000)
    return air * np.sin(np.pi * np.sqrt(times(seconds) / seconds)) ** 2


def scatter(grain, count, seconds, low, high, seed=0):
    """Grains at random pitches between low and high that thin out and fade: debris, bubbles, coins, sparkles."""
    random = np.random.RandomState(seed)
    shares = np.linspace(0, 1, count) ** 1.4 + random.uniform(0, 0.7 / count, count)
    return mix(
        *(
            (grain(random.uniform(low, high)), np.exp(-1.8 * share) * random.uniform(0.6, 1), share * seconds)
            for share in shares
        )
    )


def debris(seconds, count, seed=0):
    return scatter(lambda frequency: clang(frequency, 0.12, int(frequency)), count, seconds, 600, 2200, seed)


def sparkle(seconds, count, seed=0):
    return scatter(lambda frequency: bell(frequency, 0.2), count, seconds, 2600, 5200, seed)


def blast(seconds, seed=0):
    """An explosion: the crack, the blow and a roar that darkens."""
    roar = lowpass(noise(seconds, seed), drop(seconds, 4500, 330, seconds / 7))
    roar *= 1 + 6 * lowpass(noise(seconds, seed + 1), 45)
    return drive(
        mix(
            (snap(2200, 0.06, seed), 0.7),
            (thump(170, 48, seconds / 2), 0.55),
            (decay(drive(roar, 4), seconds / 3.5), 1),
        ),
        1.8,
    )


def engine(firing, seconds):
    """A piston engine whose cylinders fire at the given frequency."""
    cylinders = saw(firing, seconds) + 0.6 * pulse(firing / 2, seconds, 0.3) + 0.4 * saw(firing * 1.51, seconds)
    exhaust = bandpass(noise(seconds, 7), 900, 0.6) * (1 + saw(firing, seconds))
    return lowpass(drive(cylinders + exhaust, 3.5), 2400, q=1.2)
