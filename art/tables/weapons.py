"""The weapons. A row's key is also the name of its model and its template."""

from . import gifts, store
from .cells import groups

LEVELS = 10
GROWTH = 0.3  # each level adds this share of the first level's attack, HP and power
PRICE_GROWTH = 1.25
FREE, DIAMONDS, CASH = 0, 1, 2  # UnlockType
STRAIGHT_AHEAD = groups((0, 0, 0))

OPEN_LEVELS = {
    weapon: level
    for tag, offers in store.OFFERS.items()
    for weapon, level in zip([w for w in offers if w not in store.STARTING_KIT], gifts.levels_of(tag), strict=True)
}


# The effects at the muzzle, in flight and at the hit.
EFFECTS = {
    "Plough": (None, None, "HitPunch"),
    "BuzzSaw": (None, None, "SawSparks"),
    "TwinGuns": ("MuzzleGatling", None, "HitSparks"),
    "Drill": (None, None, "SawSparks"),
    "SideSaw": (None, None, "SawSparks"),
    "Blaster": ("MuzzleBlaster", None, "HitPlasma"),
    "Glove": ("PunchRush", None, "HitPunch"),
    "Axe": (None, None, "HitChop"),
    "Cannon": ("MuzzleCannon", "Tracer", "BurstShell"),
    "RocketPod": ("MuzzleRocket", "RocketTrail", "BurstRocket"),
    "Dragon": (None, None, None),
    "Radar": (None, "BombTrail", "BurstBomb"),
    "Hen": ("HenMuzzle", "EggTrail", "EggSplat"),
    "Hammer": ("HammerSlam", None, None),
    "Club": (None, None, "HitPunch"),
    "Turret": ("MuzzleTurret", None, "HitSparks"),
}
SHOW_OFF = groups(("show", 2, 0.15))  # trigger, seconds and delay


def _by_level(first):
    return [round(first * (1 + GROWTH * level)) for level in range(LEVELS)]


def _weapon(name, kind, cd, attack=0, hp=0, power=0, **cells):
    row = dict(
        PrefabsName=f"Entities/Weapon/Prefabs/{name}",
        AttackArea="AttackArea",
        Type=kind,
        CD=cd,
        AP_1=_by_level(attack),
        HP_1=_by_level(hp),
        Power_1=_by_level(power),
        ResumeTime=0.5,
        Duration=0,
        AddtionTime=0,
        FireRotate=STRAIGHT_AHEAD,
    )
    row["FireEffect"], row["MissileEffect"], row["HitEffect"] = EFFECTS[name]
    return name, row | cells


def _sold(name, kind, price, upgrade, **cells):
    """`price` is the currency and the amount; `upgrade` is the cash for the second level."""
    return _weapon(
        name,
        kind,
        StoreIcon=f"weapon_{name}",
        GiftIcon=f"weapon_{name}_large",
        Intro=f"@intro_{name}",
        OpenLevel=OPEN_LEVELS.get(name, 0),
        ShowTriggers=None if name in store.OFFERS["WFR"] else SHOW_OFF,
        UnlockType=price[0],
        UnlockCost=price[1],
        UpgradeCost_1=[int(round(upgrade * PRICE_GROWTH**level, -1)) for level in range(LEVELS - 1)],
        **cells,
    )


def _skill(reach, duration, rest, head_start):
    return dict(TargetRaidus=reach**2, Duration=duration, ResumeTime=rest, AddtionTime=head_start)


ROWS = dict([
    _sold("Plough", 100, (FREE, 0), 80, cd=0.6, attack=40, hp=20, power=30),
    _sold("BuzzSaw", 1, (CASH, 400), 100, cd=0.15, attack=14, hp=30, power=50),
    _sold("TwinGuns", 2, (CASH, 800), 140, cd=0.15, attack=22, hp=50, power=90),
    _sold("Drill", 1, (DIAMONDS, 150), 180, cd=0.12, attack=45, hp=100, power=170),
    _sold("SideSaw", 1, (CASH, 300), 100, cd=0.15, attack=14, hp=50, power=100),
    _sold("Blaster", 3, (CASH, 700), 140, cd=0.2, attack=32, hp=80, power=160, FireRotate=groups(*[(0, 0, 0)] * 2)),
    _sold("Glove", 4, (FREE, 0), 80, cd=0.8, attack=60, hp=40, power=70),
    _sold("Axe", 6, (DIAMONDS, 120), 180, cd=0.6, attack=220, hp=140, power=280),
    _sold("Cannon", 300, (FREE, 0), 80, cd=0.7, attack=40, hp=30, power=80, **_skill(35, 3, 6, 0.55)),
    _sold("RocketPod", 301, (CASH, 600), 120, cd=1.7, attack=40, hp=45, power=120, **_skill(40, 3.6, 6, 1.6)),
    _sold("Dragon", 332, (CASH, 900), 150, cd=0.15, attack=22, hp=65, power=170, **_skill(22, 4, 6, 0.1)),
    _sold("Radar", 302, (DIAMONDS, 100), 170, cd=0.2, attack=150, hp=90, power=230, **_skill(8, 4, 7, 0)),
    _sold("Hen", 331, (CASH, 1300), 190, cd=0.35, attack=95, hp=130, power=320, **_skill(40, 4, 6, 0.2)),
    _sold("Hammer", 330, (DIAMONDS, 200), 220, cd=0.8, attack=280, hp=180, power=430, **_skill(8, 6, 7, 0.3)),
    _weapon("Club", 200, cd=1, Characters="Brute"),
    _weapon("Turret", 230, cd=0.6, Characters="Gunner", TargetRaidus=16**2, FireRotate=groups((6, 0, 0))),
])
