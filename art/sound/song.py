"""A small sequencer for music that loops: whatever rings on past the end sounds over the start."""

from functools import cache

import numpy as np

from kit.mastering import at_loudness
from kit.synth import normalised, pitch, reverberation, samples

HOLD, REST = ".", "-"
DRUM_LEVELS = {"X": 1.0, "x": 0.65, "o": 0.35}
NOTE_GAP = 0.92  # the share of its steps that a note sounds
ROOM_SECONDS = 1.3


@cache
def _note(instrument, frequency, seconds):
    return normalised(instrument(frequency, seconds))


def _notes(bar):
    """The (symbol, start, length) of each note of a bar, in bars."""
    steps = bar.split()
    starts = [index for index, step in enumerate(steps) if step != HOLD]
    return [
        (steps[start], start / len(steps), (end - start) / len(steps))
        for start, end in zip(starts, starts[1:] + [len(steps)])
        if steps[start] != REST
    ]


def _chord_tone(chord, degree, octave):
    """Degrees 1, 3, 5 and 8 of a chord such as "Em". Roots above F lie an octave lower, to keep the voices close."""
    root = chord.rstrip("m")
    semitones = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "8": 12}[degree]
    return pitch(f"{root}{octave - (root[0] in 'GAB')}", semitones)


class Track:
    """One instrument's part. A bar is written as even steps: a note, "." to hold it or "-" to rest."""

    def __init__(self, bar_seconds, bars, swing):
        self.bar_seconds = bar_seconds
        self.swing = swing
        self.signal = np.zeros(samples(bars * bar_seconds))

    def tune(self, instrument, first_bar, text, semitones=0):
        """Plays named notes, in bars parted by "|"."""
        for index, bar in enumerate(text.split("|"), first_bar):
            for note, start, length in _notes(bar):
                self._play(instrument, pitch(note, semitones), index + start, length)
        return self

    def accompany(self, instrument, first_bar, chords, figure, octave):
        """Plays a figure of chord degrees over each chord, a bar each; "135" sounds three at once."""
        for index, chord in enumerate(chords.split(), first_bar):
            for degrees, start, length in _notes(figure):
                for degree in degrees:
                    self._play(instrument, _chord_tone(chord, degree, octave), index + start, length)
        return self

    def beat(self, drum, bars, pattern):
        """Strikes a drum in each of the bars; the pattern has a character to a step, "X" the hardest."""
        for bar in bars:
            for step, mark in enumerate(pattern):
                if mark in DRUM_LEVELS:
                    self._add(normalised(drum) * DRUM_LEVELS[mark], bar + step / len(pattern))
        return self

    def _play(self, instrument, frequency, start, length):
        seconds = (self._time(start + length) - self._time(start)) * NOTE_GAP
        self._add(_note(instrument, frequency, round(seconds, 3)), start)

    def _time(self, bars):
        beat, share = divmod(bars * 4, 1)
        return (beat + np.interp(share, [0, 0.5, 1], [0, 0.5 + self.swing, 1])) * self.bar_seconds / 4

    def _add(self, signal, bars):
        self.signal[(samples(self._time(bars)) + np.arange(len(signal))) % len(self.signal)] += signal


class Song:
    def __init__(self, beats_a_minute, bars, swing=0.0):
        """Swing is the share of a beat by which its second half comes late."""
        self.layout = (240 / beats_a_minute, bars, swing)
        self.channels = []

    def track(self, loudness, pan=0.0, wet=0.0):
        """A new part, to be mixed at that loudness in decibels, panned from -1 to 1, with that much of the room."""
        track = Track(*self.layout)
        self.channels.append((track, loudness, pan, wet))
        return track

    def mixdown(self):
        dry, send = 0, 0
        for track, loudness, pan, wet in self.channels:
            signal = at_loudness(track.signal, loudness)
            dry = dry + np.outer(np.sqrt([1 - pan, 1 + pan]), signal)
            send = send + signal * wet
        for seed, side in enumerate(dry):
            echo = reverberation(send, ROOM_SECONDS, seed)
            side += echo[: len(side)]
            side[: len(echo) - len(side)] += echo[len(side) :]
        return dry - dry.mean(axis=1, keepdims=True)
