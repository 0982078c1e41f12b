#!/usr/bin/python3
"""playtest's watch on the store's writes, on the real game: `--keep-saves` keeps each write as it reaches the disk, the
same run makes the same writes again, and `--kill-after-save` and `--kill-in-save` end the game at one of them, leaving
that save, or the one before it, whole on the disk.

usage: saves_test.py PLAYTEST
"""

import json
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST = "build/bin/playtest"
# A run that wins a level and goes on to the next: the results pay as they open, and the level is stored.
SCRIPT = "boot\ndown 270 300\nwait 0.5\nup\nwait 1\nend won\nwait 6\ntap FinishLayer/NextBtn\nwait 3\nsaves\n"
KILLED = -signal.SIGKILL


def play(folder, *options, script=SCRIPT):
    return subprocess.run([PLAYTEST, "--data-dir", folder, "--seed", "5", *options], input=script,
                          capture_output=True, text=True)


class Saves(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.scratch = Path(scratch.name)
        self.before = self.store("before")
        self.assertEqual(play(self.before, script="set CashCount 900\n").returncode, 0)
        self.began = (self.before / "prefs.json").read_bytes()
        self.kept = self.keep("kept")

    def store(self, name):
        folder = self.scratch / name
        folder.mkdir()
        if hasattr(self, "began"):
            (folder / "prefs.json").write_bytes(self.began)
        return folder

    def keep(self, name):
        """Plays the script to its end from the store it began with; returns the saves kept, in order."""
        folder, saves = self.store(name), self.scratch / f"{name}-saves"
        ran = play(folder, "--keep-saves", saves)
        self.assertEqual(ran.returncode, 0, ran.stderr[-2000:])
        answers = [json.loads(line) for line in ran.stdout.splitlines()]
        kept = sorted(saves.iterdir(), key=lambda file: int(file.stem))
        self.assertEqual([file.name for file in kept], [f"{n}.json" for n in range(1, len(kept) + 1)])
        # The count is of the writes until the command; the game's last write comes as it quits.
        self.assertIn(answers[-1]["saves"], (len(kept), len(kept) - 1))
        self.assertEqual(kept[-1].read_bytes(), (folder / "prefs.json").read_bytes())
        return [file.read_bytes() for file in kept]

    def test_the_same_run_makes_the_same_writes_in_the_same_order(self):
        self.assertGreater(len(self.kept), 3)
        self.assertEqual(self.keep("again"), self.kept)

    def test_a_kill_after_a_save_leaves_exactly_that_save(self):
        for number, save in enumerate(self.kept, 1):
            with self.subTest(save=number):
                folder = self.store(f"after-{number}")
                self.assertEqual(play(folder, "--kill-after-save", str(number)).returncode, KILLED)
                self.assertEqual((folder / "prefs.json").read_bytes(), save)

    def test_a_kill_in_a_save_leaves_the_one_before_it_whole_and_the_next_launch_opens_it(self):
        for number, save in enumerate(self.kept, 1):
            with self.subTest(save=number):
                folder = self.store(f"in-{number}")
                self.assertEqual(play(folder, "--kill-in-save", str(number)).returncode, KILLED)
                self.assertEqual((folder / "prefs.json").read_bytes(), [self.began, *self.kept][number - 1])
                torn = (folder / "prefs.json.tmp").read_bytes()
                self.assertTrue(0 < len(torn) < len(save) and save.startswith(torn), torn)
                opened = play(folder, script="boot\nget CashCount\n")
                self.assertEqual(opened.returncode, 0, opened.stderr[-2000:])
                self.assertNotIn("damaged", opened.stderr)
                self.assertEqual(sorted(file.name for file in folder.glob("prefs.json.damaged*")), [])

    def test_a_kill_past_the_last_save_never_comes(self):
        for option in ("--kill-after-save", "--kill-in-save"):
            with self.subTest(option=option):
                folder = self.store(option)
                self.assertEqual(play(folder, option, str(len(self.kept) + 1)).returncode, 0)
                self.assertEqual((folder / "prefs.json").read_bytes(), self.kept[-1])


if __name__ == "__main__":
    if len(sys.argv) > 1:
        PLAYTEST = sys.argv.pop(1)
    unittest.main()
