"""When the gift box fills and what it holds: the one schedule behind the levels' Box cells and the OpenLevel labels.

A box opens the next closed car, or the next closed weapon of its slot, in table order.
"""

SCHEDULE = {
    **{2: "WLR", 4: "WFR", 7: "car", 9: "WT", 12: "WLR", 14: "car", 17: "WFR", 20: "WT"},
    **{23: "car", 27: "WT", 30: "WLR", 33: "car", 37: "WT", 41: "WFR", 46: "WT", 50: "car"},
}


def levels_of(tag):
    """The levels whose box holds this kind of gift."""
    return [level for level, gift in SCHEDULE.items() if gift == tag]


def box_cell(level):
    """How full the box is after a level (counted from 1), and its tag."""
    emptied = max((filled for filled in SCHEDULE if filled < level), default=0)
    full = min(filled for filled in SCHEDULE if filled >= level)
    return [100 * (level - emptied) // (full - emptied), SCHEDULE[full]]
