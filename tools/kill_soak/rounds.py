"""The rounds the soak plays: the random scripts of play, what a new install's store is set up with, and the deals that
some rounds stage on purpose, as chance seldom brings them."""

from .tables import (ADVERT_IN_DIAMONDS, ADVERTS_KEY, CARS, CARS_FOR_ADVERTS, CHALLENGE_COST, CHALLENGE_LEVELS,
                     CONTINUES, DIAMOND_PRICES, IN_REACH, OFFERED, PRIZE_CAR, SIGN_IN_KEY, WEAPON_OFFERS, WEAPONS)


def results(rng):
    """The popup after a run: its buttons, in some order, with time for its counters and flights."""
    buttons = ["FinishLayer/NextBtn", "FinishLayer/NoThanksBtn", "FinishLayer/AdsBtn", "FinishLayer/GNextBtn",
               "FinishLayer/DiamondAdsBtn", "FinishLayer/DiamondNoThanksBtn", "DieLayer/AdsBtn", "TrialLayer/CloseBtn"]
    steps = [f"wait {rng.uniform(0.5, 7):.2f}"]
    for _ in range(rng.randint(2, 5)):
        steps += [f"tap {rng.choice(buttons)}", f"wait {rng.choice([0.3, 1, 2.5])}"]
    return steps + ["wait 2"]


# The offer of a weapon to try may cover the home screen as it opens, and its buttons with it.
CLOSE_TRIAL_OFFER = ["tap TrialLayer/CloseBtn", "wait 1"]


def page_of(offer):
    return {"WF": "FRBtn", "WL": "LRBtn", "WT": "TBtn"}[offer[:2]]


def buying(offer, answer):
    """Buys a weapon; short of diamonds, the offer of them for an advert comes up, and is answered."""
    return [f"tap {page_of(offer)}", "wait 0.3", f"tap {offer}/Bg", f"tap {offer}/BuyBtn", "wait 0.5",
            f"tap DiamondAdsLayer/{answer}"]


def garage(rng, first=()):
    """A visit to the garage that plays `first`, and then taps at random."""
    steps = [*CLOSE_TRIAL_OFFER, "tap CarSceneBtn", "until BackBtn 10", "wait 1", *first]
    for _ in range(rng.randint(3, 8)):
        offer = rng.choice(WEAPON_OFFERS)
        page = page_of(offer)
        steps += rng.choice([
            buying(offer, rng.choice(["AdsBtn", "CloseBtn"])),
            [f"tap {page}", "wait 0.3", f"tap {offer}/UpgradeBtn"],
            [f"tap {page}", "wait 0.3", f"tap {offer}/Bg", f"tap {offer}/EquipBtn"],
            ["tap DiamondAdsLayer/AdsBtn"], ["tap DiamondAdsLayer/CloseBtn"],
            # A car's page: bought for diamonds, taken for the adverts banked, or an advert banked, which then lends
            # the car for a ride and leaves the garage.
            [f"tap {rng.choice(['RightArrow', 'LeftArrow'])}", "wait 0.6",
             f"tap {rng.choice(['CDiamondBtn', 'CGotBtn', 'CAdsBtn'])}"],
            ["tap CGotBtn"],
        ])
        steps.append(f"wait {rng.choice([0.05, 0.3, 1])}")
    return steps + ["tap BackBtn", "wait 1.5"]


def battle(rng):
    play = [f"autoplay {rng.choice([5, 20, 60])}"] if rng.random() < 0.4 else ["wait 1", f"end {rng.choice(['won', 'won', 'lost'])}"]
    return ["down 270 300", "wait 0.5", "up", *play, *results(rng)]


def sign_in(rng):
    return [*CLOSE_TRIAL_OFFER, "tap SigninBtn", "wait 1", f"tap SigninPanel/{rng.choice(['get', 'getfree'])}", "wait 2",
            "tap SigninPanel/close", "wait 0.5"]


def gift_box(rng):
    """The tracking gift, which waits on the home screen once it is earned, and the air drop."""
    return [*rng.choice([["tap RewardBox/get"], ["tap GameSceneAirdropGiftbox", "wait 1", "tap DiamondAdsLayer/AdsBtn"]]),
            f"wait {rng.choice([0.3, 2])}"]


def challenge_level(rng):
    """A level of the challenge, from its start: won, and then the tap on its result that goes on to the next; or lost,
    and then a continue for an advert, or the run given up. Both popups' buttons are tapped, and only the one shown
    acts. After a continue the car waits for the finger again, as at a level's start."""
    play = ([f"autoplay {rng.choice([5, 20])}"] if rng.random() < 0.3
            else ["wait 1", f"end {rng.choice(['won', 'won', 'lost'])}"])
    way_on = rng.choice(["continue", "continue", "nothanks", "endChallenge"])
    return ["tap UnlimitLayer/CloseBtn", "wait 0.5", "down 270 300", "wait 0.5", "up", *play, "wait 4",
            "tap GameSceneChallengeResultPanel/confirm", f"tap GameSceneChallengeContinuePanel/{way_on}", "wait 3"]


def challenge(rng, levels=0):
    """A visit to the challenge from the home screen. Its panel shows the one button that the run's state allows: to
    collect the prizes of a run that has ended, to begin one for flags, or to go on with one under way; each is tapped
    in turn, and only the one shown acts. Then a few of its levels (`levels`, or one to three), and the prizes of a run
    that has just ended, on the panel that the home screen opens by itself for them."""
    steps = [*CLOSE_TRIAL_OFFER, "tap HomeMid/ChallengeBtn", "wait 1", "tap ChallengePanel/getRewards", "wait 2.5",
             "tap HomeMid/ChallengeBtn", "wait 1", "tap ChallengePanel/challenge", "tap ChallengePanel/continue",
             "wait 3"]
    for _ in range(levels or rng.randint(1, 3)):
        steps += challenge_level(rng)
    return steps + ["tap ChallengePanel/getRewards", "wait 2.5", "tap ChallengePanel/close", "wait 0.5"]


def script(rng, late, opening=()):
    """A round's script, in an early player's life or a `late` one's, who has the challenge. When `opening` is given,
    the round opens with it straight after the boot, so that little or nothing is paid before it."""
    steps = ["boot", "tap MessageAgree/confirm", "boot"]
    if opening:
        steps += opening
    elif rng.random() < 0.3:
        steps += gift_box(rng)
    for _ in range(rng.randint(1, 3)):
        steps += rng.choice([garage, battle, battle, sign_in, gift_box, *[challenge] * late])(rng)
    return steps


PAST_THE_LEVELS = 15  # a challenge's level stored past its last one

# A player's store lives this many rounds, and then the game is installed afresh. Its lives are by turns an early
# player's and a late one's.
LIFE = 20
# Every this many rounds of an early life, one round sets up a weapon that an advert gives, and one a car taken for its
# adverts; of a late life, one the flags for a challenge, and one a challenge at its last levels.
STAGED_EVERY = 10


def late_life(number, round_number):
    """Whether the player's store lives a late player's life in that round, rather than an early one's."""
    return (number + round_number // LIFE) % 2 == 1


def setting_up(rng, number, round_number):
    """What is set in the store before a round: at the start of a life, on a new install, the player's progress."""
    life_round, late = round_number % LIFE, late_life(number, round_number)
    values = {}
    if life_round == 0:
        values |= {"appTrackingTransparencyEnable": 1, "attGiftpackDisplayTimes": 1, SIGN_IN_KEY: rng.randrange(5)}
        if late:  # everything on sale, so that there is more to buy, at a level that pays flags
            values |= {f"WeaponOpenState_{weapon}": 1 for weapon in WEAPONS}
            values |= {f"CarOpenState_{car}": 1 for car in CARS}
            values["LevelIndex"] = rng.randint(10, 20)
        else:
            # Some items on sale, and little money: upgrades ask for an advert, a weapon or car may be a few diamonds
            # out of reach, and the results offer the rest.
            values |= {f"WeaponOpenState_{weapon}": 1 for weapon in sorted(WEAPONS) if rng.random() < 0.5}
            values |= {f"CarOpenState_{car}": 1 for car in CARS if rng.random() < 0.5}
            values |= little_money(rng)
    if late and life_round % 5 == 0:  # at times rich, at times with little left
        values |= rng.choice([{"CashCount": 20000, "DiamondCount": 2000}, little_money(rng)])
    return values


def little_money(rng):
    """Less cash than most upgrades cost, and diamonds a little short of the price of a weapon sold for them: short
    enough that its offer is the weapon itself for an advert."""
    price = rng.choice(sorted(DIAMOND_PRICES.values()))
    return {"CashCount": rng.randrange(100), "DiamondCount": price - rng.randint(1, ADVERT_IN_DIAMONDS)}


def staging(rng, number, round_number, values):
    """What some rounds set up on purpose, as chance seldom does: the values to store before the round, given the store
    `values` it will start from, and what the round plays first. In an early life, in the garage: either diamonds just
    short of the price of a weapon on sale and not owned, which the diamond offer's advert then gives, or a car on sale
    and not owned with the adverts for it banked, which its page then exchanges for them; at times an advert short, and
    then bought with diamonds for the rest. In a late life, the challenge: the flags for a run, which the round then
    begins, or a run at one of its last two levels (or past them, as the last), which the round plays to its end and
    collects, its car at times not yet won nor on sale. Both open with the gift box's reward, when it waits, as it covers the home screen."""
    life_round = round_number % LIFE
    if late_life(number, round_number):
        opening = ["tap RewardBox/get", "wait 0.3"]
        if life_round % STAGED_EVERY == 3:
            return ({"Flag": CHALLENGE_COST + rng.randrange(4), "isChallenging": 0, "completedLevelCount": 0},
                    [*opening, *challenge(rng)])
        if life_round % STAGED_EVERY == 7:
            # At times the level stored is past the last one, which the game reads as the last and writes back so.
            level = rng.choice([CHALLENGE_LEVELS - 1, CHALLENGE_LEVELS - 2, CHALLENGE_LEVELS - 2, PAST_THE_LEVELS])
            staged = {"isChallenging": 1, "challengeLevelIndex": level,
                      "remainingChallengeTimes": rng.randrange(CONTINUES + 1), "completedLevelCount": 0}
            if rng.random() < 0.5:
                staged |= {f"CarOpenState_{PRIZE_CAR}": 0, f"CarUnlockState_{PRIZE_CAR}": 0}
            return staged, [*opening, *challenge(rng, levels=3)]
        return {}, []
    if life_round % STAGED_EVERY == 2:
        offers = [offer for offer in IN_REACH
                  if OFFERED[offer] in DIAMOND_PRICES and values.get(f"UnlockState_{OFFERED[offer]}") != 1]
        if offers:
            weapon = OFFERED[offer := rng.choice(offers)]
            short = rng.randint(1, ADVERT_IN_DIAMONDS)
            # Given, it is chosen and fitted; an early player seldom has the cash to upgrade it, and is offered an advert.
            return ({f"WeaponOpenState_{weapon}": 1, "DiamondCount": DIAMOND_PRICES[weapon] - short},
                    garage(rng, [*buying(offer, "AdsBtn"), "wait 1", f"tap {offer}/UpgradeBtn", "wait 1"]))
    if life_round % STAGED_EVERY == 6:
        if cars := [car for car in CARS_FOR_ADVERTS if values.get(f"CarUnlockState_{car}") != 1]:
            car = rng.choice(cars)
            used = values.get("UsedCarIndex")
            shown = used if isinstance(used, int) and 1 <= used <= len(CARS) else 1  # the garage opens at that car
            page = CARS.index(car) + 1
            turns = [f"tap {'RightArrow' if page > shown else 'LeftArrow'}", "wait 0.6"] * abs(page - shown)
            if rng.random() < 0.3:  # an advert short, and diamonds for the rest
                return ({f"CarOpenState_{car}": 1, ADVERTS_KEY: CARS_FOR_ADVERTS[car] - 1,
                         "DiamondCount": ADVERT_IN_DIAMONDS + rng.randrange(100)},
                        garage(rng, [*turns, "tap CDiamondBtn", "wait 1"]))
            return ({f"CarOpenState_{car}": 1, ADVERTS_KEY: CARS_FOR_ADVERTS[car] + rng.randrange(2)},
                    garage(rng, [*turns, "tap CGotBtn", "wait 1"]))
    return {}, []

