"""Sound keys and their clips."""

ROWS = {}
