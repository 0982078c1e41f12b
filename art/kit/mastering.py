"""Measures and levels signals, and writes them as Ogg Vorbis. Stereo signals have the shape (2, samples)."""

import subprocess

import numpy as np
from scipy import ndimage
from scipy import signal as dsp

from kit.assets import asset_file
from kit.synth import RATE, gain, highpass, samples

CEILING = gain(-2.5)  # the encoder's overshoot needs the rest
LOUDNESS_WINDOW = 0.2  # seconds over which the ear sums a short sound
LIMITER_WINDOW = 0.008
VORBIS_QUALITY = 4


def loudness(signal):
    """Decibels below full scale of the loudest moment, weighted as the ear hears: less bass, more presence."""
    weighted = highpass(signal, 60, q=0.5)
    weighted = weighted + 0.58 * dsp.lfilter(*dsp.butter(1, 1500, "high", fs=RATE), weighted)
    power = np.atleast_2d(weighted**2).mean(axis=0)
    return 10 * np.log10(ndimage.uniform_filter1d(power, samples(LOUDNESS_WINDOW), mode="constant").max())


def at_loudness(signal, decibels):
    return signal * gain(decibels - loudness(signal))


def limited(signal):
    """Ducks smoothly around every peak above the ceiling. The ends wrap, so a loop stays seamless."""
    needed = CEILING / np.maximum(np.abs(np.atleast_2d(signal)).max(axis=0), CEILING)
    width = samples(LIMITER_WINDOW) | 1
    return signal * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width, mode="wrap"), width, mode="wrap")


def write_ogg(resource_path, signal):
    channels = np.atleast_2d(signal)
    command = [
        "oggenc",
        "--quiet",
        "--raw",
        f"--raw-chan={len(channels)}",
        f"--raw-rate={RATE}",
        f"--quality={VORBIS_QUALITY}",
        "--serial=1",  # the default serial number is random
        f"--output={asset_file(resource_path, 'ogg')}",
        "-",
    ]
    subprocess.run(command, input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)
