"""The weapons on offer in each slot."""

ROWS = {}
