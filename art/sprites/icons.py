"""Cars and weapons, as rendered from their models."""

from PIL import Image

from kit import icons
from kit.assets import ROOT
from kit.sprite import icon

RENDERS = ROOT / "art/icons/rendered"


def sprites():
    renders = {file.stem: Image.open(file) for file in sorted(RENDERS.glob("*.png"))}
    return {"challengebar_diamond": icon(icons.heap(icons.diamond()), 72), **renders}
