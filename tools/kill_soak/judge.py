"""The judge: the steps a run played to its end went through, learnt from its events, and whether a store holds the
game as it was between two of them, every deal whole or untouched and nothing saved before lost."""

import itertools
import json

from .tables import (ADVERTS_FOR, ADVERTS_KEY, CHALLENGE_COST, CHALLENGE_LEVELS, CONTINUES, CURRENCIES, DEFAULTS,
                     GIFT_BOX_KEY, MONEY, PRIZE_CAR, PRIZE_DIAMONDS, RUN_KEYS, SIGN_IN_KEY, SIGN_IN_PAYMENTS, WEAPONS,
                     WON)


class Failure(Exception):
    pass


class Unseen(Failure):
    """A failure that the files of a kept round cannot show, such as an error that the game logged: its reason is
    written into the kept folder."""


def store(folder):
    """The values in a folder's prefs.json ({} when there is none), or the reason it cannot be read back."""
    return stored(folder / "prefs.json", "prefs.json")


def stored(file, name):
    """The values in a store's file, or the reason it cannot be read back, under that name."""
    try:
        values = json.loads(file.read_text())
    except FileNotFoundError:
        return {}
    except (OSError, ValueError, RecursionError) as error:  # the last, when it nests deeper than the reader goes
        raise Failure(f"{name} cannot be read back: {error}")
    if not isinstance(values, dict):
        raise Failure(f"{name} holds no object")
    return values


def saves_in(folder):
    """The saves kept in a folder, 1.json, 2.json and so on, in the order they were written."""
    numbered = [(int(file.stem), file) for file in folder.glob("*.json") if file.stem.isdigit()]
    return [file for _, file in sorted(numbered)]


def read_saves(files):
    """The values of each save, named as a kept folder holds it (saves/3.json), for `Judge.saves`."""
    return [(f"saves/{file.name}", stored(file, f"saves/{file.name}")) for file in files]


# What one purchase or gift changes, in the order the game makes the changes, all in one call and so in one frame: a
# kill finds either all of it on the disk or none. Each part is (event, what it is, whether it may be missing); a
# payment is "paid" in whatever currency, or names the one it must be in. Buying or taking an item puts it on sale too,
# when it was not yet: a car before it is marked owned, a weapon after. The last few are one change each, named so
# that the soak can tell that it played them.
DEALS = {
    "a weapon bought": [("paid", {"BuyWeapon"}, False), ("weapon", {"buy"}, False), ("weapon", {"open"}, True)],
    "a car bought": [("paid", {"BuyCar"}, False), ("car", {"open"}, True), ("car", {"buy"}, False)],
    "an upgrade bought": [("paid", {"UpgradeWeapon"}, False), ("level", {"cash"}, False)],
    "a sign-in's currency": [("paid", SIGN_IN_PAYMENTS, False), ("count", {"signin"}, False)],
    "a sign-in's item": [("item", {"signin"}, False), ("item", {"open"}, True), ("count", {"signin"}, False)],
    # The diamond offer's advert gives the weapon outright.
    "a weapon given": [("weapon", {"buy"}, False), ("weapon", {"open"}, True)],
    "the gift box": [("paid", {"TrackCollect"}, False)],  # its diamonds, and the mark that it is taken
    # The results of a run pay as they open: a flag from level 10 on, the run's cash, and the carriers' diamonds when
    # any were wrecked. A bonus level's results pay later, by the player's choice, and its flag stands alone.
    "a results payout": [("flags", {"finish"}, True), ("cash", {"Finish"}, False), ("diamonds", {"Finish"}, True)],
    "an upgrade by advert": [("level", {"ads"}, False)],
    # The challenge's panel takes the flags and begins the run: its first level, its continues, the run under way and
    # no levels cleared.
    "a challenge begun": [("flags", {"challenge"}, False)],
    # A level lost for good ends the run, and the levels cleared before it are owed; the interstitial after it comes in
    # the same frame.
    "a challenge given up": [("run", {"stop"}, False), ("run", {"interstitial"}, False)],
    # A level won goes on to the next one at the tap on its result, which shows the interstitial; the last one's tap
    # sends nothing, so it is taken to come straight after that level's win, when it comes at all: nothing else can be
    # paid while its result is up. It ends the run with every level cleared.
    "a challenge level won": [("run", {"interstitial", "won last"}, False)],
    "a challenge continued": [("run", {"continue"}, False)],  # for an advert
    # The prizes of the levels cleared, in diamonds, with the mark that they are paid (no levels owed); a run cleared to
    # its end pays its car instead of the last level's diamonds, to a player who does not own it, and puts it on sale
    # first when it was not. The car comes with no event of its own: the judge knows it from the levels that were owed.
    "the challenge's prizes": [("prize car", {"open"}, True), ("diamonds", {"challenge"}, False)],
    "an item put on sale": [("item", {"open"}, False)],  # by the gift on the results of a run
    # The car's page offers it for the adverts banked only once it is on sale, so the exchange and what it takes of the
    # adverts are the one change; the sale before it, by a gift or the results of a run, was a step of its own.
    "a car for its adverts": [("car", {"exchange"}, False)],
    "an advert banked toward a car": [("adverts", {"banked"}, False)],
}


def trade(event):
    """What an event is to the deals above, (what it changes: a currency, a weapon, a car, a level or the sign-in count;
    what it is; the item), or None when it changes nothing watched."""
    name, params = event["name"], event["params"]
    if name == "quilbo_game_moneyflow":
        return MONEY[params["moneytype"]], params["reason"], None
    if name == "quilbo_game_unlock":
        return "weapon" if params["unlockid"] in WEAPONS else "car", params["unlocktype"], params["unlockid"]
    if name == "quilbo_game_bufflevelup":
        return "level", params["moneytype"], params["unlockid"]
    if name == "zv_activity" and params.get("activity_name") == "signin":
        return "count", "signin", None
    if name == "quilbo_game_show_end" and params["ad_position"] == "ad_reward_game_gotAdsCount":
        return ("adverts", "banked", None) if params["result"] == "success" else None
    # The challenge's run. Its panel's buttons send nothing of their own but the payments; the rest is known by the
    # events that come in the same frame as each step.
    if name == "quilbo_game_show_end" and params["ad_position"] == "inter_challenge_end":
        return "run", "interstitial", None
    if (name == "quilbo_game_scenemap" and params["scenetype"] == "challenge" and params["sceneresult"] == WON
            and params["challengeLevel"] == CHALLENGE_LEVELS):
        return "run", "won last", None
    if name == "zv_challenge_revive":
        return "run", "continue", None
    if name == "UEvent_CloseChallengeContinueLayer" and params["way"] == "noThanks":
        return "run", "stop", None
    return None


def fits(part, seen, item):
    kind, values, _ = part
    alike = {"item": {"weapon", "car"}, "paid": set(MONEY.values())}.get(kind, set())
    if kind == "prize car":  # the challenge's own car, and no other that went on sale just before
        return seen[0] == "car" and seen[1] in values and seen[2] == PRIZE_CAR
    return (seen[0] == kind or seen[0] in alike) and seen[1] in values and (item is None or seen[2] in (None, item))


def deal_at(trades, at):
    """The deal that starts at `at` and those of its parts that came, one event each: the first deal whose every part
    that must come is there. A change that is no deal's stands alone, with no name and no parts."""
    for name, parts in DEALS.items():
        came, item = [], None
        for part in parts:
            if at + len(came) < len(trades) and fits(part, trades[at + len(came)], item):
                item = item or trades[at + len(came)][2]
                came.append(part)
            elif not part[2]:
                break
        else:
            if came:
                return name, came
    for name, parts in DEALS.items():
        if sum(not optional for *_, optional in parts) > 1 and fits(parts[0], trades[at], None):
            raise Failure(f"the run played to its end began {name} ({' '.join(filter(None, trades[at][1:]))}) and "
                          f"did not finish it")
    return None, []


def stored_int(state, key):
    """A stored count as the game reads it: any value that is no whole number as 0."""
    value = state.get(key)
    return value if isinstance(value, int) else 0


def changes_of(event, state, deal):
    """What an event sets in the store, from the state before it, as a part of that deal (None: of none)."""
    name, params = event["name"], event["params"]
    if name == "quilbo_game_moneyflow":
        changes = {CURRENCIES[params["moneytype"]]: params["moneyleft"]}
        if params["reason"] == "TrackCollect":
            changes[GIFT_BOX_KEY] = 1  # saved with the diamonds, as the box's one payment
        if params["reason"] == "challenge" and params["moneytype"] == "flag":
            changes |= {"challengeLevelIndex": 0, "remainingChallengeTimes": CONTINUES, "isChallenging": 1,
                        "completedLevelCount": 0}
        if params["reason"] == "challenge" and params["moneytype"] == "diaomnd":
            changes["completedLevelCount"] = 0
            if stored_int(state, "completedLevelCount") >= CHALLENGE_LEVELS and not prize_car_owned(state):
                changes |= {f"CarOpenState_{PRIZE_CAR}": 1, f"CarUnlockState_{PRIZE_CAR}": 1}
        return changes
    if name == "quilbo_game_unlock":
        item, kind = params["unlockid"], params["unlocktype"]
        if item in WEAPONS:
            return {("WeaponOpenState_" if kind == "open" else "UnlockState_") + item: 1}
        changes = {("CarOpenState_" if kind == "open" else "CarUnlockState_") + item: 1}
        if kind == "exchange":  # what was banked, less the car's own number
            changes[ADVERTS_KEY] = stored_int(state, ADVERTS_KEY) - ADVERTS_FOR.get(item, 0)
        if kind == "buy":  # the diamonds paid for what was missing, and the pool is empty
            changes[ADVERTS_KEY] = 0
        return changes
    if name == "quilbo_game_bufflevelup":
        return {"CarStuffsLevel_" + params["unlockid"]: params["af"]}
    kind, what, _ = trade(event)
    if kind == "adverts":
        return {ADVERTS_KEY: stored_int(state, ADVERTS_KEY) + 1}
    if what == "continue":
        return {"remainingChallengeTimes": params["remainTimes"]}
    if what == "stop":  # the levels before this one are owed
        return {"isChallenging": 0, "completedLevelCount": level_of(state)}
    if kind == "run":
        if deal != "a challenge level won":
            return {}
        following = level_of(state) + 1
        if following < CHALLENGE_LEVELS:
            return {"challengeLevelIndex": following}
        return {"isChallenging": 0, "completedLevelCount": following}  # the level stays at the last one
    return {SIGN_IN_KEY: stored_int(state, SIGN_IN_KEY) + 1}


def level_of(state):
    """The challenge's level, from 0, as the game reads it: within its levels."""
    return min(max(stored_int(state, "challengeLevelIndex"), 0), CHALLENGE_LEVELS - 1)


def steps_of(events, before):
    """The steps of the run played to its end, from `before`: each (its deal's name, or None for a change that stands
    alone; the state before it; its changes to the keys watched here). A step is one purchase or gift whole, or a change
    that stands alone. Also the deals played, each with the parts of it that came. Each deal of the challenge is held
    to the game's rules as it is found."""
    events = [event for event in events if trade(event)]
    trades = [trade(event) for event in events]
    steps, played, at, state = [], [], 0, dict(before)
    while at < len(trades):
        name, came = deal_at(trades, at)
        length = max(len(came), 1)
        if name:
            played.append((name, came))
            challenge_rules(name, state, events[at:at + length])
        changes = {}
        for event in events[at:at + length]:
            changes |= changes_of(event, {**state, **changes}, name)
        steps.append((name, state, changes))
        state = {**state, **changes}
        at += length
    return steps, played


def running(state):
    """Whether the challenge's run is under way, as the game reads it."""
    return stored_int(state, "isChallenging") == 1


def owed(state):
    """The levels whose prizes are owed, as the game reads them: none while a run is under way, nor when the count
    stored is past the challenge's levels."""
    count = stored_int(state, "completedLevelCount")
    return count if 0 <= count <= CHALLENGE_LEVELS and not running(state) else 0


def prize_car_owned(state):
    return all(state.get(f"{key}_{PRIZE_CAR}") == 1 for key in ("CarOpenState", "CarUnlockState"))


def prizes(state):
    """The diamonds that the levels owed pay: each level's own, but that the last one pays its car instead, to a player
    who does not own it."""
    count = owed(state)
    paid = count if count < CHALLENGE_LEVELS or prize_car_owned(state) else CHALLENGE_LEVELS - 1
    return sum(PRIZE_DIAMONDS[:paid])


def challenge_rules(name, state, events):
    """Holds a deal of the challenge, from the state before it, to what the game must do: a run is begun only while
    nothing is owed, for its flags; a continue takes exactly one of the run's continues; the prizes are paid only while
    owed, and with the owed levels' diamonds."""
    params = events[-1]["params"]
    if name == "a challenge begun":
        if running(state):
            raise Failure("a challenge was begun while a run was under way")
        if owed(state):
            raise Failure(f"a challenge was begun while the prizes of {owed(state)} levels were owed, which it loses")
        if (cost := stored_int(state, "Flag") - params["moneyleft"]) != CHALLENGE_COST:
            raise Failure(f"a challenge was begun for {cost} flags, where it costs {CHALLENGE_COST}")
    elif name == "a challenge continued":
        had, left = stored_int(state, "remainingChallengeTimes"), params["remainTimes"]
        if not running(state):
            raise Failure("a challenge was continued while no run was under way")
        if had <= 0 or left != had - 1:
            raise Failure(f"a challenge continued with {had} continues left {left}: a continue takes one")
    elif name == "the challenge's prizes":
        if running(state):
            raise Failure("the challenge's prizes were paid while its run was under way")
        if not owed(state):
            raise Failure("the challenge's prizes were paid while none were owed: paid twice, or for no run")
        if (paid := params["moneyleft"] - stored_int(state, "DiamondCount")) != prizes(state):
            raise Failure(f"the challenge's prizes paid {paid} diamonds for the {owed(state)} levels owed, which are "
                          f"worth {prizes(state)}")


def describe(earlier, later):
    return ", ".join(f"{key} {value_of(earlier, key)} -> {value}" for key, value in later.items()
                     if value_of(earlier, key) != value)


def ledger(events):
    """What the round paid and sold, by reason."""
    return [event["params"]["reason"] for event in events if event["name"] == "quilbo_game_moneyflow"] + [
        "unlock " + event["params"]["unlocktype"] for event in events if event["name"] == "quilbo_game_unlock"] + [
        "upgrade by " + event["params"]["moneytype"] for event in events if event["name"] == "quilbo_game_bufflevelup"]


def value_of(values, key):
    """A key's value, or what the game reads when it is absent, for the keys it reads so."""
    value = values.get(key)
    return DEFAULTS.get(key) if value is None else value


def watched(values, keys):
    """The keys' values as the judge compares them: as stored, or what the game reads when absent. The challenge's level
    is as the game reads it, within its levels, since the game writes it back so as it opens: a level of 15 stored
    before is the last one, 8, once written back, with no event, and either holds."""
    return {key: level_of(values) if key == "challengeLevelIndex" else value_of(values, key) for key in keys}


def paid_twice(before, events):
    """What the game itself paid again, in the run played to its end: a gift taken before, a second sign-in on one day,
    or an item bought that was owned."""
    owned = {key for key, value in before.items() if value == 1 and key.startswith(("UnlockState_", "CarUnlockState_"))}
    taken, signed_in = before.get(GIFT_BOX_KEY) == 1, False
    for event in events:
        name, params = event["name"], event["params"]
        if name == "quilbo_game_moneyflow" and params["reason"] == "TrackCollect":
            if taken:
                raise Failure("the gift box paid again after it was taken")
            taken = True
        elif name == "quilbo_game_moneyflow" and params["reason"] in SIGN_IN_PAYMENTS:
            if signed_in:
                raise Failure("the sign-in paid twice in one day")
            signed_in = True
        elif name == "quilbo_game_unlock" and params["unlocktype"] in ("buy", "exchange"):
            item = params["unlockid"]
            key = ("UnlockState_" if item in WEAPONS else "CarUnlockState_") + item
            if key in owned:
                raise Failure(f"{item} was bought again, though it was owned")
            owned.add(key)


# The keys that every store is judged on, beyond those the run changed and the items that either store holds.
WATCHED = set(CURRENCIES.values()) | {SIGN_IN_KEY, GIFT_BOX_KEY, ADVERTS_KEY, *RUN_KEYS}
ITEMS = ("UnlockState_", "CarUnlockState_", "CarStuffsLevel_")
# What is never taken back: the level reached, the sign-ins counted, and what is on sale, owned or upgraded.
KEPT = ("UnlockState_", "CarUnlockState_", "WeaponOpenState_", "CarOpenState_", "CarStuffsLevel_")


class Judge:
    """The run played to its end, from the store before it: the states it went through, against which each store it left
    on the disk is judged, the saves it made and what a kill left."""

    def __init__(self, before, events):
        paid_twice(before, events)
        self.before = before
        self.steps, self.played = steps_of(events, before)
        self.states = [before] + [{**state, **changes} for _, state, changes in self.steps]
        self.keys = WATCHED | {key for state in self.states for key in state if state[key] != before.get(key)}

    def at(self, values):
        """The steps after which the game was as the store `values` shows it, in order (0: before the first). A
        Failure when there are none, or when the store lost something saved before the round."""
        keys = self.keys | {key for key in [*self.before, *values] if key.startswith(ITEMS)}
        seen = watched(values, keys)
        shown = [watched(state, keys) for state in self.states]
        matches = [step for step, state in enumerate(shown) if state == seen]
        if not matches:
            raise Failure(self.halves(seen, keys) or nearest(seen, shown))
        for key, value in self.before.items():
            if ((key in ("LevelIndex", SIGN_IN_KEY) or key.startswith(KEPT)) and isinstance(value, int)
                    and not (isinstance(values.get(key), int) and values[key] >= value)):
                raise Failure(f"{key} went back from {value} to {values.get(key)}")
        return matches

    def halves(self, seen, keys):
        """Names every half of a step that the store shows, with what it holds and what it lacks: each part of its
        changes short of all of them, in any order. None when it shows none."""
        found = []
        for name, state, changes in self.steps:
            changed = list(changes)
            for size in range(1, len(changed)):
                for part in itertools.combinations(changed, size):
                    held = {key: changes[key] for key in part}
                    if watched({**state, **held}, keys) == seen:
                        lacked = {key: changes[key] for key in changed if key not in held}
                        if (half := f"{name}: {describe(state, held)}, and not {describe(state, lacked)}") not in found:
                            found.append(half)
        if len(found) == 1:
            return f"the store holds half of a purchase or gift: {found[0]}"
        if found:
            return (f"the store holds half of a purchase or gift; {len(found)} halves fit it: "
                    + "; or ".join(found))
        return None

    def saves(self, saves):
        """Judges the saves of the run, (name, values) in the order they were written: each must hold as a store does,
        and show the game no earlier than the save before it did. Returns how many were judged."""
        last, last_name = 0, "the store before the round"
        for name, values in saves:
            try:
                matches = self.at(values)
            except Failure as failure:
                raise Failure(f"{name}: {failure}")
            if not (later := [step for step in matches if step >= last]):
                raise Failure(f"{name} went back: it shows the game as it was after step {matches[-1]}, and "
                              f"{last_name} after step {last}")
            last, last_name = later[0], name
        return len(saves)


def nearest(seen, shown):
    """Names the steps nearest to what the store shows, each with the keys it differs in, when several tie."""
    differences = [{key: (state[key], seen[key]) for key in seen if state[key] != seen[key]} for state in shown]
    fewest = min(len(each) for each in differences)
    tied = {}
    for step, each in enumerate(differences):
        if len(each) == fewest:
            tied.setdefault(repr(each), []).append(step)
    named = [f"{' and '.join(map(str, steps))} (expected, found): {text}" for text, steps in tied.items()]
    if len(named) == 1 and len(next(iter(tied.values()))) == 1:
        return f"the store shows no state the game passed through; nearest step {named[0]}"
    return "the store shows no state the game passed through; nearest steps, tied: step " + "; step ".join(named)


def judge(before, after, events):
    """Judges the store a kill left: the step it shows (the latest, when several are alike), the steps of the run, and
    the deals played."""
    judged = Judge(before, events)
    return judged.at(after)[-1], len(judged.states) - 1, judged.played


# What the judge reads of the events it watches, and of what type.
FIELDS = {
    "quilbo_game_moneyflow": {"moneytype": str, "moneyleft": int, "reason": str},
    "quilbo_game_unlock": {"unlocktype": str, "unlockid": str},
    "quilbo_game_bufflevelup": {"unlockid": str, "moneytype": str, "af": int},
    "quilbo_game_show_end": {"ad_position": str, "result": str},
    "quilbo_game_scenemap": {"scenetype": str, "sceneresult": int, "challengeLevel": int},
    "zv_challenge_revive": {"remainTimes": int},
    "UEvent_CloseChallengeContinueLayer": {"way": str},
}


class Unreadable(Exception):
    pass


def unreadable(event):
    """What is wrong with an event, for the judge; None when nothing is."""
    if not (isinstance(event, dict) and isinstance(event.get("name"), str) and isinstance(event.get("params"), dict)):
        return "is not an object with a name and params"
    name, params = event["name"], event["params"]
    for field, kind in FIELDS.get(name, {}).items():
        if not isinstance(params.get(field), kind):
            return f"({name}) lacks {field}, or it is no {kind.__name__}"
    if name == "quilbo_game_moneyflow" and params["moneytype"] not in CURRENCIES:
        return f"({name}) pays in {params['moneytype']}, which is no currency of the game"
    return None
