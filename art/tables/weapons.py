"""The weapons."""

ROWS = {}
