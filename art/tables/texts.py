"""Every visible text, as Localized cells."""

ROWS = {}
