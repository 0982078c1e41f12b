"""Drivers, gunners and passengers: big-headed ragdolls of six rigid bones, with their origin at the hips."""

from kit import chassis
from kit.assets import write_json
from kit.model import export
from kit.palette import BLUE, NAVY, ORANGE, PINK, PURPLE, RED, RUBBER, SLATE, TEAL, WHITE, YELLOW

from . import heads
from .body import BONES, CHEERING, DRIVING, FIGHTING, MANNING, bandit, hero
from .motions import write_figure_animator

FIGURES = {
    "Racer": lambda: hero(heads.helmet(WHITE, RED), BLUE),
    "Rancher": lambda: hero(heads.cowboy_hat(), RED),
    "Rocker": lambda: hero(heads.quiff(), RUBBER),
    "Officer": lambda: hero(heads.peaked_cap(), NAVY),
    "Vendor": lambda: hero(heads.paper_hat(), WHITE),
    "Stuntman": lambda: hero(heads.finned_helmet(), WHITE),
    "Ace": lambda: hero(heads.flying_cap(), TEAL),
    "Pilot": lambda: hero(heads.helmet(BLUE, WHITE, YELLOW), WHITE),
    "Bandit": lambda: bandit(heads.horned_helmet(), RUBBER, DRIVING),
    "Brute": lambda: bandit(heads.mohawk(RED), ORANGE, FIGHTING),
    "Gunner": lambda: bandit(heads.mohawk(YELLOW), SLATE, MANNING),
    "Rowdy": lambda: bandit(heads.mohawk(PINK), PURPLE, CHEERING),
}


def build():
    animator = write_figure_animator()
    for name, figure in FIGURES.items():
        model, root = f"Models/Figures/{name}", figure()
        export(model, root, shade=(-0.8, 0.3))
        bones = chassis.ragdoll({bone: _box_around(root.find(bone).solid) for bone in BONES})
        write_json(f"Entities/Character/{name}", {"model": model, "components": {"Animator": animator}, "nodes": bones})


def _box_around(solid):
    low, high = solid.bounds()
    return (low + high) / 2, (high - low) * 0.8
