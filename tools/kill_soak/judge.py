"""The judge: the steps a run played to its end went through, learnt from its events, and whether a store holds the
game as it was between two of them, every deal whole or untouched and nothing saved before lost."""

import itertools
import json

from .tables import (ADVERTS_FOR, ADVERTS_KEY, CHALLENGE_LEVELS, CONTINUES, CURRENCIES, DEFAULTS, GIFT_BOX_KEY, MONEY,
                     PRIZE_CAR, RUN_KEYS, SIGN_IN_KEY, SIGN_IN_PAYMENTS, WEAPONS, WON)


class Failure(Exception):
    pass


def store(folder):
    """The values in prefs.json, or the reason it cannot be read back."""
    try:
        values = json.loads((folder / "prefs.json").read_text())
    except FileNotFoundError:
        return {}
    except (OSError, ValueError, RecursionError) as error:  # the last, when it nests deeper than the reader goes
        raise Failure(f"prefs.json cannot be read back: {error}")
    if not isinstance(values, dict):
        raise Failure("prefs.json holds no object")
    return values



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
            car_owned = all(state.get(f"{key}_{PRIZE_CAR}") == 1 for key in ("CarOpenState", "CarUnlockState"))
            if stored_int(state, "completedLevelCount") >= CHALLENGE_LEVELS and not car_owned:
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
    """The states the store goes through: `before`, then each step's changes to the keys watched here. A step is one
    purchase or gift whole, or a change that stands alone. Also each half of a step that changes more than one key,
    with what it holds and what it lacks: every part of its changes short of all of them, in any order. And the deals
    played, each with the parts of it that came."""
    events = [event for event in events if trade(event)]
    trades = [trade(event) for event in events]
    states, halves, played, at = [dict(before)], [], [], 0
    while at < len(trades):
        name, came = deal_at(trades, at)
        length = max(len(came), 1)
        if name:
            played.append((name, came))
        earlier, changes = states[-1], {}
        for event in events[at:at + length]:
            changes |= changes_of(event, {**earlier, **changes}, name)
        keys = list(changes)
        for size in range(1, len(keys)):
            for part in itertools.combinations(keys, size):
                held = {key: changes[key] for key in part}
                lacked = {key: changes[key] for key in keys if key not in held}
                halves.append(({**earlier, **held}, f"{name}: {describe(earlier, held)}, and not "
                                                    f"{describe(earlier, lacked)}"))
        states.append({**earlier, **changes})
        at += length
    return states, halves, played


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
    return {key: value_of(values, key) for key in keys}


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


def judge(before, after, events):
    paid_twice(before, events)
    states, halves, played = steps_of(events, before)
    items = ("UnlockState_", "CarUnlockState_", "CarStuffsLevel_")
    keys = {key for state in states for key in state if state[key] != before.get(key)}
    keys |= set(CURRENCIES.values()) | {SIGN_IN_KEY, GIFT_BOX_KEY, ADVERTS_KEY, *RUN_KEYS}
    keys |= {key for key in [*before, *after] if key.startswith(items)}
    for state in states:
        state.update({key: before.get(key) for key in keys if key not in state})
    seen = watched(after, keys)
    matches = [step for step, state in enumerate(states) if watched(state, keys) == seen]
    if not matches:
        for half, change in halves:
            if watched({**before, **half}, keys) == seen:
                raise Failure(f"the store holds half of a purchase or gift: {change}, and not the rest")
        nearest = min((watched(state, keys) for state in states),
                      key=lambda state: sum(state[key] != seen[key] for key in keys))
        differences = {key: (nearest[key], seen[key]) for key in keys if nearest[key] != seen[key]}
        raise Failure(f"the store shows no state the game passed through; nearest step (expected, found): "
                      f"{differences}")
    for key, value in before.items():
        monotone = key == "LevelIndex" or key == SIGN_IN_KEY or key.startswith(
            ("UnlockState_", "CarUnlockState_", "WeaponOpenState_", "CarOpenState_", "CarStuffsLevel_"))
        if monotone and isinstance(value, int) and not (isinstance(after.get(key), int) and after[key] >= value):
            raise Failure(f"{key} went back from {value} to {after.get(key)}")
    return matches[-1], len(states) - 1, played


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
