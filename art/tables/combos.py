"""The banner of each combo step."""

ROWS = {}
