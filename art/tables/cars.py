"""The player's cars and the AI bodies."""

ROWS = {}
