"""Where and how long an AI car's emoji shows."""

ROWS = {}
