"""The list of all sounds. A function under @sound is a recipe: it returns the signal."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Sound:
    key: str
    name: str
    recipe: Callable
    volume: float  # every clip is equally loud, so this alone is the mix
    delay: float
    loop: bool

    @property
    def clip_path(self):
        return f"Sounds/{self.name}"


SOUNDS = []


def sound(volume, key=None, name=None, delay=0, loop=False):
    """Enters a recipe. Its name names the clip, and is the sound key too unless the code knows it by a number."""

    def enter(recipe):
        clip = name or recipe.__name__
        SOUNDS.append(Sound(key or clip, clip, recipe, volume, delay, loop))
        return recipe

    return enter
