"""Where the marker hangs over an AI car that drops diamonds."""

ROWS = {}
