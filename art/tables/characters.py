"""The figures that ride on cars and weapons."""

ROWS = {}
