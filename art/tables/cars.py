"""The player's cars and the AI bodies."""

from models import fleet

from . import gifts

BY_LEVEL, BY_REWARD = 1, 2  # OpenType

# name: stars, HP, power, adverts to unlock
RATINGS = {
    "Buggy": (1, 400, 400, 0),
    "Pickup": (2, 520, 700, 1),
    "Muscle": (2, 650, 1100, 2),
    "Patrol": (3, 820, 1500, 2),
    "Sundae": (4, 1050, 1900, 3),
    "Monster": (5, 1300, 2400, 4),
    "HotRod": (3, 760, 1900, 0),
    "Comet": (5, 1250, 3000, 0),
}
GIFT_LEVELS = dict(zip(["Pickup", "Muscle", "Patrol", "Sundae", "Monster"], gifts.levels_of("car"), strict=True))
REWARDS = ["HotRod", "Comet"]  # from the sign-in calendar and from the challenge


def _body(car):
    return dict(
        PrefabsName=car.template,
        accelerateEffect="ExhaustBoost",
        driveEffect="ExhaustDrive",
        Characters=f"{car.name}Driver",
        Passengers=[f"{car.name}Passenger{number}" for number, _ in enumerate(car.passengers, 1)],
    )


def _player_car(index, car):
    stars, hp, power, adverts = RATINGS[car.name]
    return dict(
        _body(car),
        Index=index,
        Name=f"@car_{car.name}",
        Icon=f"car_{car.name}",
        ChallengeIcon=f"car_{car.name}_small" if car is fleet.COMET else None,
        OpenType=BY_REWARD if car.name in REWARDS else BY_LEVEL,
        OpenLevel=GIFT_LEVELS.get(car.name, 0),
        UnlockAds=adverts,
        CharacterFlyOutScale=1,
        Star=stars,
        HP_1=hp,
        Power_1=power,
    )


def _ai_body(car):
    return dict(_body(car), BGroove=car.name, Eji=car.name, Scf=car.name, CharacterFlyOutScale=1.4)


ROWS = {fleet.car_key(car): _player_car(index, car) for index, car in enumerate(fleet.PLAYER_CARS, 1)}
ROWS |= {fleet.car_key(car): _ai_body(car) for car in fleet.AI_CARS}
