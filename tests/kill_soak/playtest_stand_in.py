#!/usr/bin/python3
"""Stands in for playtest under the kill soak, to show how the soak takes a game that misbehaves. It answers every
command, keeps what `set` stores, and writes the store once as it quits after a run (a save, kept under --keep-saves),
and dies by SIGKILL after or in that save when told to. The environment variable STAND_IN, a JSON object, says what
else it does: "events", the events that its first `events` answers; "fault", one of "error" (it logs an error),
"outlives" (it ignores the kill it is told to make) and "stray write" (killed, it leaves another store than it should).
"""

import argparse
import json
import os
import signal
import sys
from pathlib import Path

line = argparse.ArgumentParser()
line.add_argument("--data-dir", type=Path, required=True)
line.add_argument("--keep-saves", type=Path)
line.add_argument("--kill-after-save", type=int)
line.add_argument("--kill-in-save", type=int)
args, _ = line.parse_known_args()
told = json.loads(os.environ.get("STAND_IN", "{}"))
fault = told.get("fault")
store = args.data_dir / "prefs.json"
values = json.loads(store.read_text()) if store.exists() else {}
events, played, changed = told.get("events", []), False, False

for command in sys.stdin:
    word, _, rest = command.strip().partition(" ")
    answer = {"ok": True}
    if word == "set":
        key, _, value = rest.partition(" ")
        values[key], changed = json.loads(value), True
    elif word == "events":
        answer["events"], events = events, []
    elif word not in ("", "launch"):
        played = True
    print(json.dumps(answer), flush=True)


def die():
    if fault == "stray write":
        store.write_text(json.dumps({**values, "CashCount": -1}))
    os.kill(os.getpid(), signal.SIGKILL)


if fault == "error":
    print("[error] the stand-in's planted error", file=sys.stderr)
if played or changed:
    text = json.dumps(values, indent=1) + "\n"
    if fault == "outlives":
        args.kill_after_save = args.kill_in_save = None
    if store.exists():
        (args.data_dir / "prefs.json.bak").write_bytes(store.read_bytes())
    if args.kill_in_save == 1:
        (args.data_dir / "prefs.json.tmp").write_text(text[:len(text) // 2])
        die()
    store.write_text(text)
    if played and args.keep_saves:
        args.keep_saves.mkdir(parents=True, exist_ok=True)
        (args.keep_saves / "1.json").write_text(text)
    if args.kill_after_save == 1:
        die()
