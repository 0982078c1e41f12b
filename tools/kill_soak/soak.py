"""The soak itself: its options, and the players, each of whom plays rounds on a store of its own until it has made its
share of the kills, judging each round and keeping those that fail."""

import argparse
import json
import random
import shutil
import signal
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .judge import Failure, Judge, Unseen, ledger, read_saves, saves_in, store, unreadable, watched
from .kept import judge_kept, keep
from .playing import check_log, command_line, play_and_kill, play_through, reopen
from .report import Tally
from .rounds import LIFE, late_life, script, setting_up, staging
from .tables import ROOT


def player(args, number, kills, report):
    rng = random.Random(args.seed * 1000 + number)
    with tempfile.TemporaryDirectory(prefix="kill-soak-") as scratch:
        scratch = Path(scratch)
        folder, reference, saves = scratch / "store", scratch / "reference", scratch / "saves"
        folder.mkdir()
        remote = scratch / "remote.json"
        # The remote parameters replace the advert rules whole, so they carry the game's own.
        rules = json.loads((ROOT / "assets/AdsControl/Ads.json").read_text())
        remote.write_text(json.dumps(rules | {"attGiftpackEnable": True}))
        round_number, killed_so_far = -1, 0
        while killed_so_far < kills:
            round_number += 1
            if round_number % LIFE == 0:
                shutil.rmtree(folder)
                folder.mkdir()
            top_up = setting_up(rng, number, round_number)
            try:
                current = store(folder)
            except Failure:
                current = {}  # the round before failed on it, and it is judged again below
            staged, opening = staging(rng, number, round_number, current | top_up)
            top_up |= staged
            round_seed = rng.randrange(1 << 30)
            line = command_line(args, folder, round_seed, round_number, remote)
            steps, events, before = script(rng, late_life(number, round_number), opening), [], {}
            kill = None
            try:
                if top_up:
                    text = "".join(f"set {key} {value}\n" for key, value in top_up.items())
                    if (setting := subprocess.run(line, input=text, capture_output=True, text=True)).returncode:
                        raise Unseen(f"the round's store could not be set up: {setting.stderr[-2000:]}")
                before = store(folder)
                began_with = read_bytes(folder / "prefs.json")
                for made in (reference, saves):
                    shutil.rmtree(made, ignore_errors=True)
                shutil.copytree(folder, reference)
                events, log = play_through(command_line(args, reference, round_seed, round_number, remote)
                                           + ["--keep-saves", str(saves)], steps)
                check_log(log)
                for at, event in enumerate(events):
                    if why := unreadable(event):
                        raise Failure(f"the game sent an event that the judge cannot read: event {at} {why}")
                judged = Judge(before, events)
                written = saves_in(saves)
                judged.saves(read_saves(written))
                if written:
                    # The kill comes after one of the saves that the run to the end made, or in the middle of it.
                    kill = (rng.randint(1, len(written)), rng.choice(["after", "in"]))
                    killing(line, folder, steps, kill, written, began_with)
                else:  # a round that makes no save runs out, and must end where the run to the end did
                    play_and_kill(line, steps)
                    if watched(left := store(folder), left) != watched(store(reference), left):
                        raise Unseen("a run that was not killed ended elsewhere than the same run played before")
                killed_so_far += kill is not None
                matches = judged.at(store(folder))
                report(number, round_number, kill, None, ledger(events), (matches[-1], len(judged.states) - 1),
                       judged.played, len(written))
            except Failure as failure:
                kept = Path(args.keep) / f"player{number}-round{round_number}"
                keep(kept, folder, reference, saves, steps, before, events, failure)
                killed_so_far += 1
                report(number, round_number, kill, f"{failure} (kept in {kept})")


def killing(line, folder, steps, kill, written, began_with):
    """Kills the round as `kill` says, (the save, "after" or "in" it), and holds what it left to the save: after save N,
    exactly that save on the disk; in save N, save N-1 (the store the round began with, for N = 1), whole. The next
    launch must open it with nothing set aside as damaged."""
    save, where = kill
    status = play_and_kill(line + [f"--kill-{where}-save", str(save)], steps)
    if status != -signal.SIGKILL:
        raise Unseen(f"the run to be killed {where} save {save} ended by itself, with status {status}")
    if where == "after":
        expected, which = read_bytes(written[save - 1]), f"saves/{save}.json"
    elif save > 1:
        expected, which = read_bytes(written[save - 2]), f"saves/{save - 1}.json"
    else:
        expected, which = began_with, "the store the round began with"
    if read_bytes(folder / "prefs.json") != expected:
        raise Unseen(f"killed {where} save {save}, the store is not {which}, byte for byte")
    reopen(line, folder)


def read_bytes(file):
    """A file's bytes, or None when there is none."""
    try:
        return file.read_bytes()
    except FileNotFoundError:
        return None


def main(description):
    arguments = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--kills", type=int, default=1000,
                           help="kills to make, each at a save; a round that makes no save runs out, and does not "
                                "count (default: 1000)")
    arguments.add_argument("--jobs", type=int, default=4, help="players at once, each with its own store")
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--playtest", default=str(ROOT / "build/bin/playtest"))
    arguments.add_argument("--keep", default=str(Path(tempfile.gettempdir()) / "kill-soak-failures"),
                           help="where a failed round's stores are kept")
    arguments.add_argument("--judge", metavar="FOLDER",
                           help="judge a failed round's kept folder again, and play nothing: the status is 1 when "
                                "one of its saves or stores fails, or it gives a reason")
    args = arguments.parse_args()
    if args.judge:
        return judge_kept(args.judge)

    tally = Tally()
    shares = [args.kills // args.jobs + (n < args.kills % args.jobs) for n in range(args.jobs)]
    with ThreadPoolExecutor(args.jobs) as pool:
        for done in [pool.submit(player, args, number, share, tally.report) for number, share in enumerate(shares)]:
            done.result()
    tally.closing()
    return 1 if tally.failures else 0

