"""Named figures that tune the whole game."""

from . import themes

ROWS = {
    # How many rows the catalogue reads.
    "WFRCount": 4,
    "WLRCount": 4,
    "WTCount": 6,
    "ThemeCount": sum(key < "T1000" for key in themes.ROWS),  # the challenge's theme is not counted
    "CarCount": 8,
    # Diamonds.
    "AdsPrice": 50,  # what stands in for one rewarded advert
    "AirDropDiamond": 50,
    "SpecificCar1Award": 5,
    "DiamondCarBeAttackTimes": 10,
    "DiamondCarAward": 5,  # for each of those stages
    "SigninAdsTimes": 2,
    # Cash for a won level.
    "LowCashCount": 150,
    "CashPerKill": 40,
    # Steering.
    "Car_horizontal_move": 20,  # units for a drag across the whole screen
    "Car_horizontal_sensitivity": 0.27,  # of full lock for each unit from the target: halves the gap in 0.09 s at speed
    # How AI cars and traps grow with the level.
    "HPP1_1": 0.15,  # HP factor = HPP2 + HPP1 x level
    "HPP2_1": 1,
    "APP1_1": 0.04,  # attack factor = APP2 + APP1 x level
    "APP2_1": 1,
    "TrapP1_1": 1,  # trap factor = TrapP1 + TrapP2 x whole tens of levels
    "TrapP2_1": 0.4,
    # The full scale of the garage's bars.
    "AttributeMaxHP_1": 2500,
    "AttributeMaxPower_1": 5000,
}
