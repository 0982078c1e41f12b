#!/usr/bin/python3
"""The kill soak's judge, run as `tools/kill-soak --judge` on rounds written by hand: each folder in rounds/ holds the
store a round began with and the events of its run to the end, and each case below is a store a kill may have left, or
the saves of the run. Then the soak itself, on a stand-in for playtest that misbehaves as it is told.

usage: judge_test.py [KILL_SOAK]
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
KILL_SOAK = HERE.parent.parent / "tools/kill-soak"
HOLDS, FAILS = 0, 1
HALF = "the store holds half of a purchase or gift: "
DEEP = "[" * 100000 + "]" * 100000  # nested deeper than a reader of JSON goes
DRILL = {"DiamondCount": 50, "UnlockState_Drill": 1}
UPGRADED = {"CashCount": 4700, "CarStuffsLevel_Plough": 2}
SHARK = {**UPGRADED, "CarStuffsLevel_Plough": 3, "DiamondCount": 200, "CarOpenState_Shark": 1, "CarUnlockState_Shark": 1}
BUZZ_SAW = {**SHARK, "UnlockState_BuzzSaw": 1, "WeaponOpenState_BuzzSaw": 1}
SIGNED_IN = {"CarUnlockState_H0007": 1, "CarOpenState_H0007": 1, "__signin__times__": 5}
PAID_OUT = {"Flag": 4, "CashCount": 1270, "DiamondCount": 105}
EXCHANGED = {"CarUnlockState_H0002": 1, "GotAdsCount": 2}
BOUGHT = {**EXCHANGED, "DiamondCount": 450, "CarUnlockState_H0005": 1, "GotAdsCount": 0}
BEGUN = {"Flag": 2, "challengeLevelIndex": 0, "remainingChallengeTimes": 3, "isChallenging": 1}
GIVEN_UP = {**BEGUN, "challengeLevelIndex": 1, "remainingChallengeTimes": 2, "isChallenging": 0,
            "completedLevelCount": 1}
CLEARED = {"isChallenging": 0, "completedLevelCount": 9}
PRIZE_CAR = {"CarOpenState_H0008": 1, "CarUnlockState_H0008": 1}
PRIZED = {**CLEARED, **PRIZE_CAR, "completedLevelCount": 0, "DiamondCount": 270}

# (round, what the kill left beyond the store the round began with, status, what the verdict says)
CASES = [
    ("drill_then_signin", {}, HOLDS, "after step 0 of 2"),
    # Bought, then home to sign in; the kill came between the two saves.
    ("drill_then_signin", DRILL, HOLDS, "after step 1 of 2"),
    ("drill_then_signin", {**DRILL, "CashCount": 1300, "__signin__times__": 1}, HOLDS, "after step 2 of 2"),
    ("drill_then_signin", {"DiamondCount": 50}, FAILS, HALF + "a weapon bought: DiamondCount 200 -> 50, and not "
                                                             "UnlockState_Drill None -> 1"),
    ("drill_then_signin", {"UnlockState_Drill": 1}, FAILS, HALF + "a weapon bought: UnlockState_Drill None -> 1, and "
                                                                  "not DiamondCount 200 -> 50"),
    ("drill_then_signin", {**DRILL, "CashCount": 1300}, FAILS, HALF + "a sign-in's currency: CashCount 1000 -> 1300, "
                                                                      "and not __signin__times__ 0 -> 1"),
    ("drill_then_signin", {**DRILL, "__signin__times__": 1}, FAILS, HALF + "a sign-in's currency: __signin__times__"),
    ("drill_then_signin", {**DRILL, "DiamondCount": 49}, FAILS, "no state the game passed through"),
    # Upgrades, one paid and one watched for; a car bought that was not yet on sale; a weapon an advert gave.
    ("garage", UPGRADED, HOLDS, "after step 1 of 5"),
    ("garage", {"CashCount": 4700}, FAILS, HALF + "an upgrade bought: CashCount 5000 -> 4700, and not "
                                                  "CarStuffsLevel_Plough"),
    ("garage", {"CarStuffsLevel_Plough": 2}, FAILS, HALF + "an upgrade bought: CarStuffsLevel_Plough 1 -> 2, and not "
                                                           "CashCount"),
    ("garage", {**SHARK, "CarUnlockState_Shark": None}, FAILS, HALF + "a car bought: "),
    ("garage", {**SHARK, "DiamondCount": 500}, FAILS, HALF + "a car bought: CarOpenState_Shark None -> 1, "
                                                             "CarUnlockState_Shark None -> 1, and not DiamondCount"),
    ("garage", SHARK, HOLDS, "after step 3 of 5"),
    ("garage", {**SHARK, "UnlockState_BuzzSaw": 1}, FAILS, HALF + "a weapon given: UnlockState_BuzzSaw None -> 1, "
                                                                  "and not WeaponOpenState_BuzzSaw"),
    ("garage", BUZZ_SAW, HOLDS, "after step 4 of 5"),
    ("garage", {**BUZZ_SAW, "CarStuffsLevel_BuzzSaw": 2}, HOLDS, "after step 5 of 5"),
    # Day five gives a car, and the gift box comes after.
    ("signin_item_then_gift_box", {"CarUnlockState_H0007": 1, "CarOpenState_H0007": 1}, FAILS,
     HALF + "a sign-in's item: CarUnlockState_H0007 None -> 1, CarOpenState_H0007 None -> 1, and not __signin__times__"),
    ("signin_item_then_gift_box", SIGNED_IN, HOLDS, "after step 1 of 2"),
    ("signin_item_then_gift_box", {**SIGNED_IN, "DiamondCount": 150}, FAILS,
     HALF + "the gift box: DiamondCount 100 -> 150, and not attGiftpackRewardsGetted None -> 1"),
    ("signin_item_then_gift_box", {**SIGNED_IN, "DiamondCount": 150, "attGiftpackRewardsGetted": 1}, HOLDS,
     "after step 2 of 2"),
    # The results pay their flag, cash and carriers' diamonds as they open; the gift after them is a tap of its own.
    ("results", PAID_OUT, HOLDS, "after step 1 of 2"),
    ("results", {"Flag": 4, "CashCount": 1270}, FAILS,
     HALF + "a results payout: Flag 3 -> 4, CashCount 1000 -> 1270, and not DiamondCount 100 -> 105"),
    ("results", {"Flag": 4}, FAILS, HALF + "a results payout: Flag 3 -> 4, and not CashCount"),
    ("results", {**PAID_OUT, "CashCount": 1470}, HOLDS, "after step 2 of 2"),
    # The results put a car on sale, and its page then takes it for the adverts banked: two steps, not one deal. The
    # car takes both adverts of the pool.
    ("sale_then_exchange", {"CarOpenState_H0003": 1}, HOLDS, "after step 1 of 2"),
    ("sale_then_exchange", {"CarOpenState_H0003": 1, "CarUnlockState_H0003": 1, "GotAdsCount": 0}, HOLDS,
     "after step 2 of 2"),
    ("sale_then_exchange", {"CarOpenState_H0003": 1, "CarUnlockState_H0003": 1}, FAILS,
     HALF + "a car for its adverts: CarUnlockState_H0003 None -> 1, and not GotAdsCount 2 -> 0"),
    ("sale_then_exchange", {"CarOpenState_H0003": 1, "GotAdsCount": 0}, FAILS,
     HALF + "a car for its adverts: GotAdsCount 2 -> 0, and not CarUnlockState_H0003 None -> 1"),
    ("sale_then_exchange", {"CarUnlockState_H0003": 1}, FAILS, "no state the game passed through"),
    # A car for one of the three adverts banked, one bought for diamonds and the two left, which empties the pool, and
    # then an advert banked again (the one before it was cut short).
    ("exchange_then_buy", {}, HOLDS, "after step 0 of 3"),
    ("exchange_then_buy", EXCHANGED, HOLDS, "after step 1 of 3"),
    ("exchange_then_buy", {"CarUnlockState_H0002": 1}, FAILS,
     HALF + "a car for its adverts: CarUnlockState_H0002 None -> 1, and not GotAdsCount 3 -> 2"),
    ("exchange_then_buy", {"GotAdsCount": 2}, FAILS,
     HALF + "a car for its adverts: GotAdsCount 3 -> 2, and not CarUnlockState_H0002 None -> 1"),
    ("exchange_then_buy", {**EXCHANGED, "GotAdsCount": 0}, FAILS,
     HALF + "a car bought: GotAdsCount 2 -> 0, and not DiamondCount 500 -> 450, CarUnlockState_H0005 None -> 1"),
    ("exchange_then_buy", {**BOUGHT, "GotAdsCount": 2}, FAILS,
     HALF + "a car bought: DiamondCount 500 -> 450, CarUnlockState_H0005 None -> 1, and not GotAdsCount 2 -> 0"),
    ("exchange_then_buy", BOUGHT, HOLDS, "after step 2 of 3"),
    ("exchange_then_buy", {**BOUGHT, "GotAdsCount": 1}, HOLDS, "after step 3 of 3"),
    ("exchange_then_buy", {**BOUGHT, "GotAdsCount": 2}, FAILS, HALF + "a car bought"),
    # A challenge begun for three of five flags, its first level won, the second continued for an advert and then
    # given up, and the one level cleared paid.
    ("challenge_begun", BEGUN, HOLDS, "after step 1 of 5"),
    ("challenge_begun", {"Flag": 2}, FAILS,
     HALF + "a challenge begun: Flag 5 -> 2, and not challengeLevelIndex 4 -> 0, remainingChallengeTimes 0 -> 3, "
            "isChallenging 0 -> 1"),
    ("challenge_begun", {**BEGUN, "Flag": 5}, FAILS,
     HALF + "a challenge begun: challengeLevelIndex 4 -> 0, remainingChallengeTimes 0 -> 3, isChallenging 0 -> 1, and "
            "not Flag 5 -> 2"),
    ("challenge_begun", {"Flag": 2, "isChallenging": 1}, FAILS,
     HALF + "a challenge begun: Flag 5 -> 2, isChallenging 0 -> 1, and not challengeLevelIndex 4 -> 0, "
            "remainingChallengeTimes 0 -> 3"),
    ("challenge_begun", {**BEGUN, "challengeLevelIndex": 1}, HOLDS, "after step 2 of 5"),
    # A continue before the first level's win: as near to the run's start as to the continue after that win.
    ("challenge_begun", {**BEGUN, "remainingChallengeTimes": 2}, FAILS,
     "no state the game passed through; nearest steps, tied: step 1 (expected, found): {'remainingChallengeTimes': "
     "(3, 2)}; step 3 (expected, found): {'challengeLevelIndex': (1, 0)}"),
    ("challenge_begun", {**BEGUN, "challengeLevelIndex": 1, "remainingChallengeTimes": 2}, HOLDS, "after step 3 of 5"),
    ("challenge_begun", GIVEN_UP, HOLDS, "after step 4 of 5"),
    # Half of the give-up, or half of the prizes: both are named.
    ("challenge_begun", {**GIVEN_UP, "completedLevelCount": 0}, FAILS,
     "half of a purchase or gift; 2 halves fit it: a challenge given up: isChallenging 1 -> 0, and not "
     "completedLevelCount 0 -> 1; or the challenge's prizes: completedLevelCount 1 -> 0, and not DiamondCount 100 -> "
     "110"),
    ("challenge_begun", {**GIVEN_UP, "DiamondCount": 110, "completedLevelCount": 0}, HOLDS, "after step 5 of 5"),
    ("challenge_begun", {**GIVEN_UP, "DiamondCount": 110}, FAILS,
     HALF + "the challenge's prizes: DiamondCount 100 -> 110, and not completedLevelCount 1 -> 0"),
    # A run given up after one level wins no car.
    ("challenge_begun", {**GIVEN_UP, "DiamondCount": 110, "completedLevelCount": 0, **PRIZE_CAR}, FAILS,
     "no state the game passed through"),
    # The last level won ends the run at its tap, which sends nothing; the prizes are its car, put on sale first, and
    # the diamonds of the eight levels before it.
    ("challenge_won", {}, HOLDS, "after step 0 of 2"),
    ("challenge_won", CLEARED, HOLDS, "after step 1 of 2"),
    ("challenge_won", {"isChallenging": 0}, FAILS,
     "half of a purchase or gift; 2 halves fit it: a challenge level won: isChallenging 1 -> 0, and not "
     "completedLevelCount 0 -> 9; or the challenge's prizes: completedLevelCount 9 -> 0, and not "),
    ("challenge_won", {"completedLevelCount": 9}, FAILS,
     HALF + "a challenge level won: completedLevelCount 0 -> 9, and not isChallenging 1 -> 0"),
    ("challenge_won", PRIZED, HOLDS, "after step 2 of 2"),
    ("challenge_won", {**PRIZED, "CarUnlockState_H0008": None}, FAILS,
     HALF + "the challenge's prizes: CarOpenState_H0008 None -> 1, DiamondCount 100 -> 270, completedLevelCount "
            "9 -> 0, and not CarUnlockState_H0008 None -> 1"),
    ("challenge_won", {**PRIZED, "DiamondCount": 100}, FAILS,
     HALF + "the challenge's prizes: CarOpenState_H0008 None -> 1, completedLevelCount 9 -> 0, CarUnlockState_H0008 "
            "None -> 1, and not DiamondCount 100 -> 270"),
    ("challenge_won", {**CLEARED, **PRIZE_CAR}, FAILS,
     HALF + "the challenge's prizes: CarOpenState_H0008 None -> 1, CarUnlockState_H0008 None -> 1, and not "
            "DiamondCount 100 -> 270, completedLevelCount 9 -> 0"),
    ("challenge_won", {**PRIZED, "DiamondCount": 470}, FAILS,
     "no state the game passed through; nearest step 2 (expected, found): {'DiamondCount': (270, 470)}"),
    # The game itself took a price and gave nothing for it; whatever the kill left, the round fails.
    ("paid_and_not_delivered", {}, FAILS, "began a weapon bought (BuyWeapon) and did not finish it"),
]


def paid(currency, left, reason):
    return {"name": "quilbo_game_moneyflow", "params": {"moneytype": currency, "moneyleft": left, "reason": reason}}


def continued(left):
    return {"name": "zv_challenge_revive", "params": {"remainTimes": left}}


LAST_WON = {"name": "quilbo_game_scenemap", "params": {"scenetype": "challenge", "sceneresult": 1, "challengeLevel": 9}}
PRIZES = paid("diaomnd", 150, "challenge")  # of the three levels owed: 10, 10 and 30
OWED = {"DiamondCount": 100, "Flag": 5, "challengeLevelIndex": 3, "isChallenging": 0, "completedLevelCount": 3}
RUNNING = {"challengeLevelIndex": 2, "remainingChallengeTimes": 1, "isChallenging": 1, "completedLevelCount": 0}
PAST_THE_LEVELS = {**RUNNING, "challengeLevelIndex": 15}
ALL_OWED_CAR_OWNED = {**CLEARED, **PRIZE_CAR, "DiamondCount": 100}

# The challenge as the game must play it: (the store before, the events of the run to the end, what the kill left beyond
# that store, status, what the verdict says).
CHALLENGE_CASES = [
    (OWED, [PRIZES], {"DiamondCount": 150, "completedLevelCount": 0}, HOLDS, "after step 1 of 1"),
    ({**OWED, "completedLevelCount": 0}, [PRIZES], {}, FAILS,
     "the challenge's prizes were paid while none were owed"),
    (OWED, [PRIZES, paid("diaomnd", 200, "challenge")], {}, FAILS,
     "the challenge's prizes were paid while none were owed: paid twice"),
    ({**OWED, "isChallenging": 1}, [PRIZES], {}, FAILS, "the challenge's prizes were paid while its run was under way"),
    (OWED, [paid("diaomnd", 470, "challenge")], {}, FAILS,
     "the challenge's prizes paid 370 diamonds for the 3 levels owed, which are worth 50"),
    # All nine owed, and the car already owned: its level pays its own diamonds instead.
    (ALL_OWED_CAR_OWNED, [paid("diaomnd", 470, "challenge")], {"DiamondCount": 470, "completedLevelCount": 0}, HOLDS,
     "after step 1 of 1"),
    (ALL_OWED_CAR_OWNED, [paid("diaomnd", 270, "challenge")], {}, FAILS,
     "paid 170 diamonds for the 9 levels owed, which are worth 370"),
    # Beginning a run while its prizes are owed would lose them: the button shows only while nothing is.
    (OWED, [paid("flag", 2, "challenge")], {}, FAILS,
     "a challenge was begun while the prizes of 3 levels were owed, which it loses"),
    (RUNNING, [paid("flag", 2, "challenge")], {}, FAILS, "a challenge was begun while a run was under way"),
    ({**OWED, "completedLevelCount": 0}, [paid("flag", 4, "challenge")], {}, FAILS,
     "a challenge was begun for 1 flags, where it costs 3"),
    (RUNNING, [continued(0)], {"remainingChallengeTimes": 0}, HOLDS, "after step 1 of 1"),
    (RUNNING, [continued(2)], {}, FAILS, "a challenge continued with 1 continues left 2: a continue takes one"),
    ({**RUNNING, "remainingChallengeTimes": 0}, [continued(0)], {}, FAILS, "a continue takes one"),
    # A level stored past the last one is read as the last, and written back so as the game opens, with no event.
    (PAST_THE_LEVELS, [], {}, HOLDS, "after step 0 of 0"),
    (PAST_THE_LEVELS, [], {"challengeLevelIndex": 8}, HOLDS, "after step 0 of 0"),
    (PAST_THE_LEVELS, [], {"challengeLevelIndex": 3}, FAILS, "no state the game passed through"),
    (PAST_THE_LEVELS, [LAST_WON], {"challengeLevelIndex": 8, "isChallenging": 0, "completedLevelCount": 9}, HOLDS,
     "after step 1 of 1"),
]


def kept_folder(scratch, before, events, after, saves=()):
    """A kept round written by hand: its store before, its events, its saves (each a store, or its text), and the store
    the kill left."""
    folder = Path(scratch) / "kept"
    (folder / "after").mkdir(parents=True)
    (folder / "before.json").write_text(json.dumps(before))
    (folder / "events.json").write_text(json.dumps(events))
    (folder / "after/prefs.json").write_text(json.dumps(after))
    if saves:
        (folder / "saves").mkdir()
    for number, save in enumerate(saves, 1):
        (folder / f"saves/{number}.json").write_text(save if isinstance(save, str) else json.dumps(save))
    return folder


def judge(folder):
    return subprocess.run([KILL_SOAK, "--judge", folder], capture_output=True, text=True)


class JudgeOfKeptRounds(unittest.TestCase):
    def test_a_store_holds_between_purchases_and_gifts_and_fails_with_half_of_one(self):
        for round_name, left, status, verdict in CASES:
            with self.subTest(round=round_name, left=left), tempfile.TemporaryDirectory() as scratch:
                folder = Path(scratch) / round_name
                shutil.copytree(HERE / "rounds" / round_name, folder)
                before = json.loads((folder / "before.json").read_text())
                after = {key: value for key, value in {**before, **left}.items() if value is not None}
                (folder / "after").mkdir()
                (folder / "after/prefs.json").write_text(json.dumps(after))
                judged = subprocess.run([KILL_SOAK, "--judge", folder], capture_output=True, text=True)
                self.assertEqual(judged.stderr, "")
                self.assertEqual(judged.returncode, status, judged.stdout)
                self.assertIn(verdict, judged.stdout)
                self.assertTrue(judged.stdout.startswith("holds: " if status == HOLDS else "fails: "), judged.stdout)

    def test_the_challenge_is_held_to_its_rules(self):
        for before, events, left, status, verdict in CHALLENGE_CASES:
            with self.subTest(before=before, events=events, left=left), tempfile.TemporaryDirectory() as scratch:
                judged = judge(kept_folder(scratch, before, events, {**before, **left}))
                self.assertEqual(judged.stderr, "")
                self.assertEqual(judged.returncode, status, judged.stdout)
                self.assertIn(verdict, judged.stdout)

    def test_every_save_holds_as_a_store_and_goes_forward(self):
        before = json.loads((HERE / "rounds/drill_then_signin/before.json").read_text())
        events = json.loads((HERE / "rounds/drill_then_signin/events.json").read_text())
        signed_in = {**before, **DRILL, "CashCount": 1300, "__signin__times__": 1}
        drill = {**before, **DRILL}
        # (the saves, status, what the verdict says); the kill left the last of them
        for saves, status, verdict in [
            ([before, drill, signed_in], HOLDS, "after step 2 of 2, and 3 saves hold"),
            ([before, drill, drill, signed_in], HOLDS, "4 saves hold"),
            ([before, {**before, "DiamondCount": 50}, drill], FAILS,
             "saves/2.json: the store holds half of a purchase or gift: a weapon bought: DiamondCount 200 -> 50, and "
             "not UnlockState_Drill None -> 1"),
            ([before, drill, before], FAILS,
             "saves/3.json went back: it shows the game as it was after step 0, and saves/2.json after step 1"),
            # Read in the order they were written, the tenth after the ninth.
            ([before] * 9 + [drill, before], FAILS, "saves/11.json went back"),
            ([before, '{"CashCount": 10', drill], FAILS, "saves/2.json cannot be read back"),
            ([before, [1], drill], FAILS, "saves/2.json holds no object"),
        ]:
            with self.subTest(saves=saves), tempfile.TemporaryDirectory() as scratch:
                judged = judge(kept_folder(scratch, before, events, saves[-1], saves))
                self.assertEqual(judged.stderr, "")
                self.assertEqual(judged.returncode, status, judged.stdout)
                self.assertIn(verdict, judged.stdout)

    def test_a_reason_written_into_the_folder_is_its_verdict(self):
        # The store holds, but the round failed for what its files cannot show.
        with tempfile.TemporaryDirectory() as scratch:
            folder = kept_folder(scratch, OWED, [], OWED, [OWED])
            (folder / "reason.txt").write_text("a damaged copy was set aside\n")
            judged = judge(folder)
            self.assertEqual((judged.returncode, judged.stdout), (FAILS, "fails: a damaged copy was set aside\n"))

    def test_a_store_that_cannot_be_read_back_fails(self):
        # What the kill left is the store on trial: torn or not an object, it fails as a store, not as a folder.
        for text, verdict in [('{"CashCount": 10', "prefs.json cannot be read back"),
                              ("[1]", "prefs.json holds no object"),
                              ('{"CashCount": ' + DEEP + "}", "prefs.json cannot be read back")]:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as scratch:
                folder = Path(scratch) / "torn"
                shutil.copytree(HERE / "rounds/drill_then_signin", folder)
                (folder / "after").mkdir()
                (folder / "after/prefs.json").write_text(text)
                judged = subprocess.run([KILL_SOAK, "--judge", folder], capture_output=True, text=True)
                self.assertEqual(judged.returncode, FAILS, judged.stdout)
                self.assertIn(verdict, judged.stdout)

    def test_a_folder_that_holds_no_round_is_named_and_judged_neither_way(self):
        # (what is broken, what it holds instead: None when it is not there)
        for broken, text in [
            ("before.json", "[{"),
            ("events.json", "[{"),
            ("before.json", "[]"),
            ("events.json", '{"name": "quilbo_game_moneyflow", "params": {}}'),
            ("events.json", '[{"name": "quilbo_game_unlock", "params": {"unlockid": "Drill"}}]'),
            ("events.json", '[{"name": "quilbo_game_moneyflow", "params": {"moneytype": "gold", "moneyleft": 5, '
                            '"reason": "Finish"}}]'),
            ("events.json", '["quilbo_game_moneyflow"]'),
            ("events.json", DEEP),
            ("before.json", '{"CashCount": ' + DEEP + "}"),
            ("events.json", '[{"name": "zv_challenge_revive", "params": {"remainTimes": "2"}}]'),
            ("after", None),
        ]:
            with self.subTest(broken=broken, text=text), tempfile.TemporaryDirectory() as scratch:
                folder = Path(scratch) / "torn"
                shutil.copytree(HERE / "rounds/drill_then_signin", folder)
                (folder / "after").mkdir()
                (folder / "after/prefs.json").write_text("{}")
                if text is None:
                    shutil.rmtree(folder / broken)
                else:
                    (folder / broken).write_text(text)
                judged = subprocess.run([KILL_SOAK, "--judge", folder], capture_output=True, text=True)
                self.assertEqual(judged.returncode, 2, judged.stdout + judged.stderr)
                self.assertEqual(judged.stdout, "")
                self.assertIn(f"{folder / broken} cannot be read", judged.stderr)
                self.assertNotIn("Traceback", judged.stderr)

class SoakOfAStandIn(unittest.TestCase):
    """The soak itself, with tests/kill_soak/playtest_stand_in.py in the game's place: how it takes a game that
    misbehaves in ways that its kept files cannot show, or that its judge cannot read."""

    def soak(self, scratch, **told):
        keep = Path(scratch) / "kept"
        soaked = subprocess.run([KILL_SOAK, "--kills", "2", "--jobs", "1", "--playtest", HERE / "playtest_stand_in.py",
                                 "--keep", keep], capture_output=True, text=True,
                                env={**os.environ, "STAND_IN": json.dumps(told)})
        self.assertNotIn("Traceback", soaked.stderr)
        return soaked, sorted(keep.glob("*"))

    def test_a_game_that_behaves_holds_and_is_killed_at_its_saves(self):
        with tempfile.TemporaryDirectory() as scratch:
            soaked, kept = self.soak(scratch)
        self.assertEqual((soaked.returncode, kept), (0, []), soaked.stdout)
        lines = soaked.stdout.splitlines()
        self.assertEqual(lines[0], "2 rounds: 2 killed mid-run, the rest ran out first; 0 failed")
        kills = re.fullmatch(r"2 saves judged; kills: (\d+) after a save, (\d+) in one", lines[1])
        self.assertTrue(kills, lines[1])
        self.assertEqual(int(kills[1]) + int(kills[2]), 2)

    def test_an_event_that_the_judge_cannot_read_fails_its_round_and_the_soak_goes_on(self):
        gold = {"name": "quilbo_game_moneyflow", "params": {"moneytype": "gold", "moneyleft": 5, "reason": "Finish"}}
        why = "event 0 (quilbo_game_moneyflow) pays in gold, which is no currency of the game"
        with tempfile.TemporaryDirectory() as scratch:
            soaked, kept = self.soak(scratch, events=[gold])
            self.assertEqual(soaked.returncode, FAILS)
            self.assertEqual(soaked.stdout.count(f"the game sent an event that the judge cannot read: {why}"), 2,
                             soaked.stdout)
            self.assertIn("2 rounds: ", soaked.stdout)
            self.assertEqual(len(kept), 2)
            judged = judge(kept[0])
            self.assertEqual(judged.returncode, 2)
            self.assertIn(why, judged.stderr)

    def test_a_failure_that_the_files_cannot_show_is_written_into_the_folder(self):
        for fault, verdict in [("error", "the game logged an error: [error] the stand-in's planted error"),
                               ("outlives", "ended by itself, with status 0"),
                               ("stray write", "the store is not ")]:
            with self.subTest(fault=fault), tempfile.TemporaryDirectory() as scratch:
                soaked, kept = self.soak(scratch, fault=fault)
                self.assertEqual(soaked.returncode, FAILS)
                self.assertIn(verdict, soaked.stdout)
                judged = judge(kept[0])
                self.assertEqual(judged.returncode, FAILS, judged.stdout + judged.stderr)
                self.assertTrue(judged.stdout.startswith("fails: "), judged.stdout)
                self.assertIn(verdict, judged.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        KILL_SOAK = Path(sys.argv.pop(1)).resolve()
    unittest.main()
