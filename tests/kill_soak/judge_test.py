#!/usr/bin/python3
"""The kill soak's judge, run as `tools/kill-soak --judge` on rounds written by hand: each folder in rounds/ holds the
store a round began with and the events of its run to the end, and each case below is a store a kill may have left.

usage: judge_test.py [KILL_SOAK]
"""

import json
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
    ("challenge_begun", {**BEGUN, "remainingChallengeTimes": 2}, FAILS, "no state the game passed through"),
    ("challenge_begun", {**BEGUN, "challengeLevelIndex": 1, "remainingChallengeTimes": 2}, HOLDS, "after step 3 of 5"),
    ("challenge_begun", GIVEN_UP, HOLDS, "after step 4 of 5"),
    ("challenge_begun", {**GIVEN_UP, "completedLevelCount": 0}, FAILS,
     HALF + "a challenge given up: isChallenging 1 -> 0, and not completedLevelCount 0 -> 1"),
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
     HALF + "a challenge level won: isChallenging 1 -> 0, and not completedLevelCount 0 -> 9"),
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
    ("challenge_won", {**PRIZED, "DiamondCount": 470}, FAILS, "no state the game passed through"),
    # The game itself took a price and gave nothing for it; whatever the kill left, the round fails.
    ("paid_and_not_delivered", {}, FAILS, "began a weapon bought (BuyWeapon) and did not finish it"),
]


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

if __name__ == "__main__":
    if len(sys.argv) > 1:
        KILL_SOAK = Path(sys.argv.pop(1)).resolve()
    unittest.main()
