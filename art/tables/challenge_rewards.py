"""What each of the challenge's nine levels pays. The last one also gives a car."""

DIAMONDS = [10, 10, 30, 15, 15, 50, 20, 20, 200]

ROWS = {f"R{level}": dict(gemReward=diamonds) for level, diamonds in enumerate(DIAMONDS, 1)}
ROWS["R9"]["car"] = "H0008"
