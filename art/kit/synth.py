"""Oscillators, filters and envelopes. A signal is a numpy array of mono samples at RATE; times are in seconds."""

import numpy as np
from scipy import signal as dsp

RATE = 44100
NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
SWEEP_BLOCK = 32  # samples between two retunings of a moving filter


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note, semitones=0):
    """The frequency of a note such as "F#4", transposed."""
    number = NOTE_NAMES.index(note[:-1]) + 12 * (int(note[-1]) + 1) + semitones
    return 440 * 2 ** ((number - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def glide(seconds, *frequencies):
    """A frequency that passes through the given ones at even times, and evenly in pitch."""
    return np.exp(np.interp(times(seconds), np.linspace(0, seconds, len(frequencies)), np.log(frequencies)))


def drop(seconds, start, end, time_constant):
    """A frequency that falls quickly and then settles, as a struck skin's does."""
    return end + (start - end) * np.exp(-times(seconds) / time_constant)


# Oscillators take a frequency that is one number or one for each sample.


def _steps(frequency, seconds):
    return np.broadcast_to(np.asarray(frequency) / RATE, samples(seconds))


def sine(frequency, seconds, phase=0.0):
    return np.sin(2 * np.pi * np.cumsum(_steps(frequency, seconds)) + phase)


def saw(frequency, seconds, offset=0.5):
    """A sawtooth whose jump is rounded off, so that high notes do not alias."""
    step = _steps(frequency, seconds)
    turn = (np.cumsum(step) + offset) % 1
    after, before = np.minimum(turn / step, 1), np.minimum((1 - turn) / step, 1)
    return 2 * turn - 1 + (1 - after) ** 2 - (1 - before) ** 2


def pulse(frequency, seconds, width=0.5):
    return saw(frequency, seconds, 0) - saw(frequency, seconds, width)


def noise(seconds, seed=0):
    return np.random.RandomState(seed).uniform(-1, 1, samples(seconds))


# Filters take a corner that is one number or one for each sample.


def _biquad(kind, corner, q):
    angle = 2 * np.pi * min(corner, 0.45 * RATE) / RATE
    cos, alpha = np.cos(angle), np.sin(angle) / (2 * q)
    top = {
        "low": [(1 - cos) / 2, 1 - cos, (1 - cos) / 2],
        "high": [(1 + cos) / 2, -1 - cos, (1 + cos) / 2],
        "band": [alpha, 0, -alpha],
    }[kind]
    return top, [1 + alpha, -2 * cos, 1 - alpha]


def _filtered(kind, signal, corner, q):
    if np.isscalar(corner):
        return dsp.lfilter(*_biquad(kind, corner, q), signal)
    result, state = np.empty_like(signal), np.zeros(2)
    for start in range(0, len(signal), SWEEP_BLOCK):
        block = slice(start, start + SWEEP_BLOCK)
        result[block], state = dsp.lfilter(*_biquad(kind, corner[start], q), signal[block], zi=state)
    return result


def lowpass(signal, corner, q=0.707):
    return _filtered("low", signal, corner, q)


def highpass(signal, corner, q=0.707):
    return _filtered("high", signal, corner, q)


def bandpass(signal, centre, q=1.0):
    return _filtered("band", signal, centre, q)


def fade(signal, attack=0.002, release=0.01):
    """Ramps both ends to silence."""
    time = np.arange(len(signal)) / RATE
    return signal * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def decay(signal, time_constant, attack=0.001):
    """A struck envelope."""
    length = len(signal) / RATE
    return fade(signal * np.exp(-times(length) / time_constant), attack, length / 5)


def shape(signal, *levels):
    """An envelope through the given levels at even times."""
    return fade(signal * np.interp(np.linspace(0, 1, len(signal)), np.linspace(0, 1, len(levels)), levels))


def normalised(signal):
    return signal / np.abs(signal).max()


def drive(signal, amount):
    """Saturation. Its overtones are what carries a low sound through a phone's speaker."""
    return np.tanh(normalised(signal) * amount)


def mix(*layers):
    """Sums (signal, peak level) or (signal, peak level, start time) layers."""
    placed = [(normalised(signal) * level, samples(sum(start))) for signal, level, *start in layers]
    result = np.zeros(max(start + len(signal) for signal, start in placed))
    for signal, start in placed:
        result[start : start + len(signal)] += signal
    return result


def reverberation(signal, seconds, seed=0):
    """What a room gives back, without the direct sound; it has died away `seconds` after the signal."""
    response = highpass(lowpass(noise(seconds, seed), 5000), 250) * gain(-60 * times(seconds) / seconds)
    response = fade(response, attack=0.015)
    return dsp.fftconvolve(signal, response / np.linalg.norm(response))


def room(signal, seconds=0.6, wet=0.2):
    result = reverberation(signal, seconds) * wet
    result[: len(signal)] += signal
    return result
