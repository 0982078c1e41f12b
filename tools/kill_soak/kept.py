"""A failed round's kept folder: written when the round fails, and judged again, without playing, by `--judge`."""

import json
import shutil
import sys
from pathlib import Path

from .judge import Failure, Judge, Unreadable, Unseen, read_saves, saves_in, store, unreadable

# What a kept folder says of why its round failed, when its files cannot show it.
REASON = "reason.txt"


def kept_round(folder):
    """The store a kept round began with and the events of its run to the end. A file that is not what the soak wrote
    is named, with what is wrong with it, rather than judged."""
    def read(name):
        try:
            return json.loads((folder / name).read_text())
        except (OSError, ValueError, RecursionError) as error:  # the last, when it nests deeper than the reader goes
            raise Unreadable(f"{folder / name} cannot be read: {error}")

    before, events = read("before.json"), read("events.json")
    if not isinstance(before, dict):
        raise Unreadable(f"{folder / 'before.json'} cannot be read: it holds no object")
    if not isinstance(events, list):
        raise Unreadable(f"{folder / 'events.json'} cannot be read: it holds no list of events")
    for number, event in enumerate(events):
        if why := unreadable(event):
            raise Unreadable(f"{folder / 'events.json'} cannot be read: event {number} {why}")
    if not (folder / "after").is_dir():
        raise Unreadable(f"{folder / 'after'} cannot be read: there is no such folder")
    return before, events


def judge_kept(folder):
    """Judges again what a failed round kept: the store before it and the events of its run to the end, and against
    them each save of that run and the store the kill left. A reason written into the folder is its verdict."""
    folder = Path(folder)
    try:
        before, events = kept_round(folder)
    except Unreadable as error:
        print(f"kill-soak: {error}", file=sys.stderr)
        return 2
    try:
        if (folder / REASON).is_file():
            raise Failure((folder / REASON).read_text(errors="replace").strip())
        judged = Judge(before, events)
        written = saves_in(folder / "saves")
        judged.saves(read_saves(written))
        reached = judged.at(store(folder / "after"))[-1]
    except Failure as failure:
        print(f"fails: {failure}")
        return 1
    print(f"holds: the store is as it was after step {reached} of {len(judged.states) - 1}, and {len(written)} saves "
          f"hold")
    return 0


def keep(folder, store_folder, reference, saves, steps, before, events, failure):
    """Keeps a failed round in `folder`: the store the kill left, the one the run to the end left and its saves, the
    script, the store before it and the events of its run to the end; and, when none of them can show why it failed,
    the reason."""
    shutil.rmtree(folder, ignore_errors=True)  # what an earlier soak kept under its name
    shutil.copytree(store_folder, folder / "after", dirs_exist_ok=True)
    shutil.copytree(reference, folder / "reference", dirs_exist_ok=True)
    if saves.is_dir():
        shutil.copytree(saves, folder / "saves", dirs_exist_ok=True)
    (folder / "script.txt").write_text("\n".join(steps) + "\n")
    (folder / "before.json").write_text(json.dumps(before, indent=1))
    (folder / "events.json").write_text(json.dumps(events, indent=1))
    if isinstance(failure, Unseen):
        (folder / REASON).write_text(f"{failure}\n")
