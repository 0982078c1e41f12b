"""Playing a round through playtest: to its end, to learn its events, and killed by SIGKILL."""

import datetime
import json
import subprocess
import tempfile
import threading

from .judge import Unseen


def command_line(args, folder, round_seed, day, remote):
    now = (datetime.datetime(2024, 1, 1, 12) + datetime.timedelta(days=day)).isoformat()
    return [args.playtest, "--data-dir", str(folder), "--seed", str(round_seed), "--now", now, "--fps", "30",
            "--remote", str(remote)]


def play_through(line, steps):
    """Plays to the end, and returns the events in the order they came, and what the game logged."""
    text = "".join(f"{step}\nevents\n" for step in steps)
    with tempfile.TemporaryFile("w+") as log:
        with subprocess.Popen(line, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True) as game:
            feeder = threading.Thread(target=lambda: feed(game, text))
            feeder.start()
            events = []
            for answer in game.stdout:
                try:
                    events += json.loads(answer).get("events", [])
                except (ValueError, AttributeError):
                    raise Unseen(f"playtest answered what is no object of JSON: {answer[:200]!r}")
            feeder.join()
        log.seek(0)
        return events, log.read()


def check_log(log):
    """The game must log no error, and open its store with nothing set aside as damaged."""
    if "damaged" in log:
        raise Unseen("the store was damaged on opening: " + log[-2000:])
    if errors := [line for line in log.splitlines() if "[error]" in line]:
        raise Unseen("the game logged an error: " + "; ".join(errors[:3]))


def play_and_kill(line, steps):
    """Plays the round with the kill that `line` asks for, and returns the exit status: -SIGKILL when it was killed."""
    text = "".join(f"{step}\nevents\n" for step in steps)
    with subprocess.Popen(line, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          text=True) as game:
        feeder = threading.Thread(target=lambda: feed(game, text))
        feeder.start()
        status = game.wait()
        feeder.join()
    return status


def reopen(line, folder):
    """Launches the game on the store a kill left in `folder`, as the next launch does, and fails when it sets anything
    aside as damaged."""
    damaged = set(folder.glob("prefs.json.damaged*"))
    opened = subprocess.run(line, input="launch\n", capture_output=True, text=True)
    if "damaged" in opened.stderr or set(folder.glob("prefs.json.damaged*")) - damaged:
        raise Unseen("the next launch set the store the kill left aside as damaged: " + opened.stderr[-2000:])


def feed(game, text):
    try:
        game.stdin.write(text)
        game.stdin.close()
    except (BrokenPipeError, OSError):
        pass
