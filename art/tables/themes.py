"""The themes and their levels, in play order. They are described in art/levels."""

from levels.campaign import CHALLENGE, ENTRIES, THEMES


def _levels(theme_key):
    return [entry.key for entry in ENTRIES if entry.theme_key == theme_key]


ROWS = {
    key: dict(Icon=f"theme_{module.LEVELS[0].theme.lower()}", Levels=_levels(key)) for key, module in THEMES.items()
}
ROWS[CHALLENGE] = dict(Levels=_levels(CHALLENGE))
