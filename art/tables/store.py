"""The weapons on offer in each slot."""

# In the order of the slots' numbers. A new car carries front 1, side 3 and top 1.
OFFERS = {
    "WFR": ["Plough", "BuzzSaw", "TwinGuns", "Drill"],
    "WLR": ["SideSaw", "Blaster", "Glove", "Axe"],
    "WT": ["Cannon", "RocketPod", "Dragon", "Radar", "Hen", "Hammer"],
}
STARTING_KIT = ["Plough", "Glove", "Cannon"]

ROWS = {
    f"{prefix}{index}": dict(Slot=slot, Index=index, Weapon=weapon)
    for slot, (prefix, weapons) in enumerate(OFFERS.items())
    for index, weapon in enumerate(weapons, 1)
}
