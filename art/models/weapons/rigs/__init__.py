"""The weapons' templates: attack areas, animators and sound keys over the models (docs/adding-a-weapon.md)."""

from . import contact, skills


def build():
    for rig in contact.RIGS + skills.RIGS:
        rig()
