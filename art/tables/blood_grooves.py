"""Where the health bar hangs over an AI car."""

ROWS = {}
