"""Playing a round through playtest: to its end, to learn its events, and killed by SIGKILL."""

import datetime
import json
import subprocess
import tempfile
import threading
import time

from .judge import Failure, trade


def command_line(args, folder, round_seed, day, remote):
    now = (datetime.datetime(2024, 1, 1, 12) + datetime.timedelta(days=day)).isoformat()
    return [args.playtest, "--data-dir", str(folder), "--seed", str(round_seed), "--now", now, "--fps", "30",
            "--remote", str(remote)]


def play_through(line, steps):
    """Plays to the end. Returns the events in the order they came, the seconds it took, and the moments at which
    something was paid, bought or stored that the judge watches, in seconds from the start."""
    started = time.monotonic()
    text = "".join(f"{step}\nevents\n" for step in steps)
    with tempfile.TemporaryFile("w+") as log:
        with subprocess.Popen(line, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True) as game:
            feeder = threading.Thread(target=lambda: feed(game, text))
            feeder.start()
            events, moments = [], []
            for answer in game.stdout:
                came = json.loads(answer).get("events", [])
                if any(trade(event) for event in came):
                    moments.append(time.monotonic() - started)
                events += came
            feeder.join()
        log.seek(0)
        errors = log.read()
    if "damaged" in errors:
        raise Failure("the store was damaged on opening: " + errors[-2000:])
    if errors := [line for line in errors.splitlines() if "[error]" in line]:
        raise Failure("the game logged an error: " + "; ".join(errors[:3]))
    return events, time.monotonic() - started, moments


def play_and_kill(line, steps, after):
    """Returns whether the kill came before the game had ended."""
    text = "".join(f"{step}\nevents\n" for step in steps)
    with subprocess.Popen(line, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          text=True) as game:
        feeder = threading.Thread(target=lambda: feed(game, text))
        feeder.start()
        try:
            game.wait(after)
            killed = False
        except subprocess.TimeoutExpired:
            game.kill()  # SIGKILL
            game.wait()
            killed = True
        feeder.join()
    return killed


def feed(game, text):
    try:
        game.stdin.write(text)
        game.stdin.close()
    except (BrokenPipeError, OSError):
        pass

