"""How each of the player's cars drives."""

ROWS = {}
