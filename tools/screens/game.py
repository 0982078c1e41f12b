"""One fresh install of the game, played through playtest, with a camera."""

import json
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

FRAME_RATE = 30
SETTLE = 0.8  # seconds in which a popup has come in
SCENE_SWITCH = 1.2


class Unreachable(Exception):
    pass


class Game:
    def __init__(self, playtest, language, size):
        self.pictures, self.faults = [], []
        self._size = size
        self._command = [playtest, "--language", language, "--size", "{}x{}".format(*size), "--fps", str(FRAME_RATE)]

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory()
        self._log = self._file("log")
        self._process = None
        return self

    def __exit__(self, *_):
        if self._process:
            self._process.communicate()
            if self._process.returncode != 0:
                errors = [line for line in self._log.read_text().splitlines() if "[error]" in line]
                self.faults += errors or [f"playtest ended with status {self._process.returncode}"]
        self._folder.cleanup()

    def _file(self, name):
        return Path(self._folder.name) / name

    def install(self, store, remote=None):
        """With these stored values, and this answer to the remote-parameter request."""
        command = self._command
        if remote:
            self._file("remote").write_text(json.dumps(remote))
            command = [*command, "--remote", self._file("remote")]
        with self._log.open("w") as log:
            pipes = dict(stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
            self._process = subprocess.Popen(command, text=True, **pipes)
        self.do(*(f"set {key} {json.dumps(value)}" for key, value in store.items()))

    def do(self, *commands):
        """Returns the answer to the last."""
        answer = None
        for command in commands:
            print(command, file=self._process.stdin, flush=True)
            answer = json.loads(self._process.stdout.readline() or '{"ok": false, "error": "playtest has ended"}')
            if not answer["ok"]:
                raise Unreachable(f"{command}: {answer['error']}")
        return answer

    def choose(self, *buttons):
        for button in buttons:
            self.do(f"until {button}", f"wait {SETTLE}", f"tap {button}")

    def leave_by(self, button):
        self.choose(button)
        self.do(f"wait {SCENE_SWITCH}")

    def start_run(self):
        self.do(f"wait {SETTLE}", f"down {self._size[0] / 2} {self._size[1] * 0.3}", "wait 1", "up")

    def end_run(self, outcome):
        self.start_run()
        self.do(f"end {outcome}")

    def shoot(self, caption, node, after=SETTLE):
        """A picture, that long after the node has come into sight."""
        file = self._file("shot.png")
        self.do(f"until {node}", f"wait {after}", f"shot {file}")
        self.pictures.append((caption, Image.open(file).convert("RGB")))
        self.faults += [f"{caption}: {fault}" for fault in self.do("faults")["faults"]]
