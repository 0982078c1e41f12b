"""Writes view templates (docs/views.md). Every function gives a node as a plain dictionary."""

from .base import canvas, column, grid, image, include, label, node, row, safe_area, scroll, touch_area
from .controls import (
    advert_button,
    alert_dot,
    bar,
    button,
    close_button,
    currency_pill,
    pressable,
    round_button,
    tag,
    text_button,
    toggle,
)
from .frames import dimmer, open_popup, popup, rays, ribbon, stage
from .motion import blink, bob, pulse, spin, sway
