"""The soak itself: its options, and the players, each of whom plays rounds on a store of its own until it has made its
share of the kills, judging each round and keeping those that fail."""

import argparse
import json
import random
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .judge import Failure, judge, ledger, store, watched
from .kept import judge_kept, keep
from .playing import command_line, play_and_kill, play_through
from .report import Tally
from .rounds import LIFE, late_life, script, setting_up, staging
from .tables import ROOT


def player(args, number, kills, report):
    rng = random.Random(args.seed * 1000 + number)
    with tempfile.TemporaryDirectory(prefix="kill-soak-") as scratch:
        scratch = Path(scratch)
        folder, reference = scratch / "store", scratch / "reference"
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
            if top_up:
                text = "".join(f"set {key} {value}\n" for key, value in top_up.items())
                subprocess.run(line, input=text, capture_output=True, text=True, check=True)
            steps, events, before = script(rng, late_life(number, round_number), opening), [], {}
            try:
                before = store(folder)
                shutil.rmtree(reference, ignore_errors=True)
                shutil.copytree(folder, reference)
                events, seconds, moments = play_through(command_line(args, reference, round_seed, round_number, remote),
                                                        steps)
                # Half the kills fall anywhere, and half in the second after something was paid or bought.
                at = rng.uniform(0.02, seconds * 0.97)
                if moments and rng.random() < 0.5:
                    at = min(rng.choice(moments) + rng.uniform(-0.05, 1), seconds * 0.97)
                killed = play_and_kill(line, steps, at)
                killed_so_far += killed
                after = store(folder)
                if list(folder.glob("prefs.json.damaged*")):
                    raise Failure("a damaged copy was set aside")
                reached, steps_in_round, played = judge(before, after, events)
                if not killed and watched(after, after) != watched(store(reference), after):
                    raise Failure("a run that was not killed ended elsewhere than the same run played before")
                report(number, round_number, killed, None, ledger(events), (reached, steps_in_round), played)
            except Failure as failure:
                kept = Path(args.keep) / f"player{number}-round{round_number}"
                keep(kept, folder, reference, steps, before, events)
                killed_so_far += 1
                report(number, round_number, True, f"{failure} (kept in {kept})")


def main(description):
    arguments = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--kills", type=int, default=1000, help="kills to make; a round that ends before its kill does not count (default: 1000)")
    arguments.add_argument("--jobs", type=int, default=4, help="players at once, each with its own store")
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--playtest", default=str(ROOT / "build/bin/playtest"))
    arguments.add_argument("--keep", default=str(Path(tempfile.gettempdir()) / "kill-soak-failures"),
                           help="where a failed round's stores are kept")
    arguments.add_argument("--judge", metavar="FOLDER",
                           help="judge a failed round's kept folder again, and play nothing: the status is 1 when its "
                                "store fails")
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

