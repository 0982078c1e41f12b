"""The daily rewards. The calendar shows five days at a time."""


def _day(scale=0.7, lift=0, **reward):
    return dict(iconScale=scale, yOffset=lift, **reward)


def _cash(amount):
    return _day(icon="end_icon_money", coinRewardCount=amount)


def _diamonds(amount):
    return _day(icon="end_icon_diamond", gemRewardCount=amount)


DAYS = [
    *(_cash(300), _diamonds(30), _cash(600), _diamonds(60), _day(0.78, -8, carReward="H0007")),
    *(_cash(1000), _diamonds(80), _cash(1500), _diamonds(120), _diamonds(300)),
]

ROWS = dict(enumerate(DAYS, 1))
