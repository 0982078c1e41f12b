"""The banner of each combo step."""

from .cells import Localized


def _banner(step):
    name = f"combo_{step}"
    return Localized(name, f"{name}_Chinese", f"{name}_ChineseTraditional", name, f"{name}_Korean")


ROWS = {
    step: dict(icon=_banner(step), numbericon=f"combo_count_{step}", soundKey=f"combo_{step}") for step in range(1, 7)
}
