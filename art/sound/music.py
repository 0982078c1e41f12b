"""The two music loops."""

from kit.instruments import (
    bass,
    bell,
    brass,
    clap,
    cymbal,
    guitar,
    keys,
    kick,
    lead,
    marimba,
    pluck,
    snare,
    tom,
    whistle,
)
from sound.catalogue import sound
from sound.song import Song

HOME_VERSE_CHORDS = "C Am F G C Am G C"
HOME_VERSE = """E5 - G5 E5 - C5 D5 E5 | - A4 C5 E5 . . D5 C5 | A4 - C5 F5 - E5 D5 C5 | D5 . . B4 G4 . - - |
                E5 - G5 E5 - C5 D5 E5 | - A5 G5 E5 . . D5 C5 | D5 - F5 D5 - B4 G4 B4 | C5 . . . - - - -"""
HOME_BRIDGE_CHORDS = "F G Em Am Dm Em F G"
HOME_BRIDGE = """A5 . . G5 F5 . C5 . | B5 . . A5 G5 . D5 . | G5 . E5 G5 B5 . G5 . | A5 . . E5 C5 . - - |
                 F5 . A5 F5 D5 . F5 . | G5 . B5 G5 E5 . G5 . | A5 . G5 F5 A5 . C6 . | B5 . G5 . D5 . - -"""

BATTLE_VERSE_CHORDS = "Em Em C D Em Em C B"
BATTLE_VERSE = """E5 . . B4 E5 . G5 . | F#5 E5 D5 E5 . . - B4 | E5 . . C5 E5 . G5 . | A5 . G5 F#5 . D5 . . |
                  E5 . . B4 E5 . G5 . | B5 . A5 G5 A5 . G5 E5 | G5 . E5 C5 E5 . G5 A5 | F#5 . . D#5 B4 . - -"""
BATTLE_CHORUS_CHORDS = "C D G Em C D B B"
BATTLE_CHORUS = """G5 . . G5 . . A5 B5 | A5 . . F#5 . . D5 . | B5 . . B5 . . C6 D6 | B5 . . G5 . . E5 . |
                   G5 . . G5 . . A5 B5 | A5 . . D6 . . A5 . | B5 . . . A5 . F#5 . | D#5 . F#5 . B5 . - -"""
BATTLE_BREAK_CHORDS = "Em Em G A Em Em C D"


@sound(0.5, "1001", loop=True)
def music_home():
    """A workshop shuffle in C major: the verse twice, then a whistled bridge."""
    song = Song(112, bars=24, swing=0.1)
    chords = f"{HOME_VERSE_CHORDS} {HOME_VERSE_CHORDS} {HOME_BRIDGE_CHORDS}"
    bars = range(24)

    song.track(-22).beat(kick(), bars, "X--xX---")
    song.track(-25, wet=0.25).beat(clap(), bars, "--X---X-").beat(snare(), [7, 15, 23], "-----o-x")
    song.track(-33, pan=0.35).beat(cymbal(0.07), bars, "xoXoxoXo").beat(cymbal(0.3), bars[9::2], "-------x")
    song.track(-32, pan=-0.3).beat(cymbal(1.6), [0, 8, 16], "X")
    song.track(-21).accompany(bass, 0, chords, "1 . - 5 8 - 5 3", octave=2)
    song.track(-24, pan=-0.35, wet=0.25).accompany(keys, 0, chords, "- 358 - 358 . - 358 -", octave=4)
    song.track(-30, pan=0.5, wet=0.3).accompany(pluck, 16, HOME_BRIDGE_CHORDS, "1 5 8 5 3 5 8 5", octave=4)
    song.track(-18, pan=0.1, wet=0.25).tune(marimba, 0, HOME_VERSE).tune(marimba, 8, HOME_VERSE)
    song.track(-26, pan=0.4, wet=0.4).tune(bell, 8, HOME_VERSE, semitones=12)
    song.track(-20, wet=0.35).tune(whistle, 16, HOME_BRIDGE)
    return song.mixdown()


@sound(0.45, "1001_b", loop=True)
def music_battle():
    """A chase in E minor: the verse twice, the chorus, and a break that winds up to the verse again."""
    song = Song(156, bars=32)
    verses = f"{BATTLE_VERSE_CHORDS} {BATTLE_VERSE_CHORDS}"
    chords = f"{verses} {BATTLE_CHORUS_CHORDS} {BATTLE_BREAK_CHORDS}"
    bars = range(32)
    fills = bars[7::8]
    plain = [bar for bar in bars if bar not in fills]

    song.track(-21).beat(kick(), bars[:16], "X--xXx--").beat(kick(), bars[16:], "X-X-X-X-")
    song.track(-22, wet=0.2).beat(snare(), plain, "--X---X-").beat(snare(), fills, "----X---XoxX----")
    song.track(-24, pan=-0.2, wet=0.2).beat(tom(), fills, "------------XxXx")
    song.track(-31, pan=0.35).beat(cymbal(0.06), bars, "XoxoXoxoXoxoXoxo").beat(cymbal(0.22), bars[16:24], "-x-x-x-x")
    song.track(-28, pan=-0.3).beat(cymbal(1.6), [0, 8, 16, 20, 24], "X")
    song.track(-21).accompany(bass, 0, chords, "1 1 8 1 1 8 1 5", octave=2)
    rhythm = song.track(-24, pan=-0.45, wet=0.1)
    rhythm.accompany(guitar, 0, verses, "1 . 1 1 . 1 1 1", octave=3)
    rhythm.accompany(guitar, 16, f"{BATTLE_CHORUS_CHORDS} {BATTLE_BREAK_CHORDS}", "1 . . 1 . . 1 .", octave=3)
    ripple = song.track(-26, pan=0.5, wet=0.3)
    ripple.accompany(pluck, 8, " ".join(chords.split()[8:]), "1 5 8 5 3 5 8 5 " * 2, octave=5)
    song.track(-19, wet=0.25).tune(lead, 0, BATTLE_VERSE).tune(lead, 8, BATTLE_VERSE).tune(lead, 16, BATTLE_CHORUS)
    horns = song.track(-23, pan=0.25, wet=0.3).tune(brass, 16, BATTLE_CHORUS, semitones=-12)
    horns.accompany(brass, 24, BATTLE_BREAK_CHORDS, "135 - - 135 - - 358 .", octave=4)
    return song.mixdown()
