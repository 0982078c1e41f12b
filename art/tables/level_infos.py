"""The levels: map, sky, AI waves, task and gift box."""

ROWS = {}
