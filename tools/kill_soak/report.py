"""The soak's figures: the rounds as they end, a line for each failure and every 50 rounds, and the closing lines, with
how often each kind of deal was played and which never were."""

import collections
import threading

from .judge import DEALS


class Tally:
    def __init__(self):
        self.lock = threading.Lock()
        self.rounds = self.killed = self.kept_some = self.short = self.saves = 0
        self.kills = collections.Counter()  # by where they fell: "after" a save or "in" one
        self.failures = []
        self.paid, self.deals, self.parts = collections.Counter(), collections.Counter(), collections.Counter()

    def report(self, number, round_number, kill, failure, reasons=(), reached=None, played=(), saves=0):
        """A round has ended: killed (`kill` is the save and whether it came after or in it) or run out, failed
        (`failure` says why) or held, having paid `reasons`, played the deals `played` and had `saves` judged;
        `reached` is the step its kill left the store at, and the steps of its run."""
        with self.lock:
            self.paid.update(reasons)
            for name, came in played:
                self.deals[name] += 1
                self.parts.update((name, DEALS[name].index(part)) for part in came if part[2])
            if reached and kill:
                self.kept_some += reached[0] > 0
                self.short += reached[0] < reached[1]
            self.rounds += 1
            self.saves += saves
            if kill:
                self.killed += 1
                self.kills[kill[1]] += 1
            if failure:
                self.failures.append(failure)
                print(f"player {number}, round {round_number}: {failure}", flush=True)
            if self.rounds % 50 == 0:
                print(f"{self.rounds} rounds, {self.killed} killed, {len(self.failures)} failed", flush=True)

    def deal_figures(self, name):
        """How often a deal was played, and how often each part that may be missing came with it."""
        parts = [f"{self.parts[name, index]} with {kind} {'/'.join(sorted(values))}"
                 for index, (kind, values, optional) in enumerate(DEALS[name]) if optional]
        return f"{name} {self.deals[name]}" + (f" ({', '.join(parts)})" if parts else "")

    def closing(self):
        print(f"{self.rounds} rounds: {self.killed} killed mid-run, the rest ran out first; "
              f"{len(self.failures)} failed")
        print(f"{self.saves} saves judged; kills: {self.kills['after']} after a save, {self.kills['in']} in one")
        print(f"after {self.kept_some} kills the store held some of the round's payments and purchases, and after "
              f"{self.short} it lacked some, as it should when they had not been saved")
        print("payments and purchases played:",
              ", ".join(f"{reason} {count}" for reason, count in self.paid.most_common()))
        print("deals played:", "; ".join(self.deal_figures(name) for name in DEALS if self.deals[name]))
        if missed := [name for name in DEALS if not self.deals[name]]:
            print("deals never played:", ", ".join(missed))
