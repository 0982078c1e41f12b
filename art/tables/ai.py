"""The kinds of AI car."""

ROWS = {}
