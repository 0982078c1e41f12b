"""The themes and their levels, in play order."""

ROWS = {}
