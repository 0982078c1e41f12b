"""Synthesises every clip under assets/Sounds. docs/sound.md says what each is for."""

import numpy as np

from kit.mastering import at_loudness, limited, write_ogg
from kit.synth import fade, gain, highpass, normalised
from sound import driving, interface, music, rewards, weapons  # importing them enters their sounds
from sound.catalogue import SOUNDS

CLIP_LOUDNESS = -14
SILENCE = gain(-54)


def build(names):
    for entry in SOUNDS:
        if not names or entry.name in names:
            signal = entry.recipe() if entry.loop else _tidied(entry.recipe())
            write_ogg(entry.clip_path, limited(at_loudness(signal, CLIP_LOUDNESS)))


def _tidied(signal):
    """Without offset, rumble and the silent tail, during which the game would take it to be still playing."""
    signal = normalised(highpass(signal, 35))
    return fade(signal[: np.flatnonzero(np.abs(signal) > SILENCE)[-1]], attack=0.0005)
