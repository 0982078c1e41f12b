"""The game's tables as the soak needs them: what the garage sells and for what, the cars and the adverts they take,
the challenge's levels and prize car, and the store's keys that the judge watches. Read from the game's own assets, so
that the soak follows a change of a price or a level."""

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
CURRENCIES = {"cash": "CashCount", "diaomnd": "DiamondCount", "flag": "Flag"}
MONEY = {"cash": "cash", "diaomnd": "diamonds", "flag": "flags"}  # what the judge's deals call each currency
WEAPON_OFFERS = [f"WFR{n}" for n in range(1, 5)] + [f"WLR{n}" for n in range(1, 5)] + [f"WT{n}" for n in range(1, 7)]


def table(name):
    return [[cell.strip() for cell in row.split("%^%")] for row in (ROOT / "assets" / name).read_text().split("%-%")
            if row.strip()]


OFFERED = {row[0]: row[3] for row in table("StoreTemplate.txt")}  # the weapon each store cell sells
WEAPONS = set(OFFERED.values())
# The prices of the weapons sold for diamonds.
DIAMOND_PRICES = {row[0]: int(row[10]) for row in table("WeaponTemplate.txt") if row[9] == "1"}
# What the diamond offer's advert is worth. It gives the weapon itself when the diamonds are short by no more.
ADVERT_IN_DIAMONDS = next(int(row[1]) for row in table("GlobalTemplate.txt") if row[0] == "AdsPrice")
# The store cells that the garage shows without scrolling: the first four of each page.
IN_REACH = [offer for offer in WEAPON_OFFERS if int(offer[-1]) <= 4]
# The player's cars in the garage's order, each (page, key, how it goes on sale, the adverts that take it once it is
# on sale); the rest of the table are the other drivers' cars.
PLAYER_CARS = sorted((int(row[1]), row[0], row[5], int(row[7] or 0)) for row in table("CarTemplate.txt") if row[1])
CARS = [key for _, key, _, _ in PLAYER_CARS]
ADVERTS_FOR = {key: adverts for _, key, _, adverts in PLAYER_CARS}
# The cars taken for adverts once on sale, and how many each takes; a reward's car comes whole.
CARS_FOR_ADVERTS = {key: adverts for _, key, opened_by, adverts in PLAYER_CARS if opened_by != "2" and adverts > 0}
SIGN_IN_PAYMENTS = {"signin", "signin_ad"}
SIGN_IN_KEY = "__signin__times__"
GIFT_BOX_KEY = "attGiftpackRewardsGetted"
# The adverts banked toward a car, one pool for all of them. No event tells how many are left: the judge counts them as
# the garage does, an advert's reward adding one, a car taken for them taking its own number (its cell of
# CarTemplate.txt), and a car bought for diamonds emptying the pool.
ADVERTS_KEY = "GotAdsCount"

# The challenge, row 1001: its levels are its theme's, and each pays the diamonds of its reward row; the last one's row
# names the car that a run cleared to its end wins.
CHALLENGE = next(row for row in table("ActivityChallengeTemplate.txt") if row[0] == "1001")
THEME = next(row for row in table("ThemeTemplate.txt") if row[0] == CHALLENGE[4].split(",")[0])
CHALLENGE_LEVELS = len([level for level in THEME[2].split(",") if level])
PRIZE_ROWS = [{row[0]: row for row in table("ActivityChallengeRewardTemplate.txt")}[key]
              for key in CHALLENGE[1].split(",")[:CHALLENGE_LEVELS]]
PRIZE_CAR = PRIZE_ROWS[-1][1].split(",")[0]
PRIZE_DIAMONDS = [int(row[2] or 0) for row in PRIZE_ROWS]  # each level's, its gemReward
CHALLENGE_COST = 3  # flags, the game's own when the remote parameters name none, as the soak's do not
CONTINUES = 3  # that a run begins with
# The run's state, each written at once; the game writes the level back as it opens.
RUN_KEYS = ("challengeLevelIndex", "remainingChallengeTimes", "isChallenging", "completedLevelCount")
DEFAULTS = dict.fromkeys([*RUN_KEYS, ADVERTS_KEY], 0)  # what the game reads when these are absent
WON = 1  # a level's result, in its event
