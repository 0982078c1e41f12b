"""Where each weapon sits on each car."""

ROWS = {}
