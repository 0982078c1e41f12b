"""What makes a level playable and fair. Each rule yields its complaints."""

import itertools

from tables import ai, gifts, urgent_tasks
from themes.layout import KERB, LENGTH, THEMES

from .course import CAR_LENGTH, NO_START, ROAD_AHEAD, overlap
from .level import CARRIER, DROPPER, PASSENGER_CAR
from .placing import CRUISE

SECONDS = (30, 60)
LARGEST_WAVE = 9
CLEAR_START = 40  # the first wave stands here, in the home screen's view
SAFE_START = 100
VIEW_BEHIND = 25
LEAST_OPENING = 3.5
SWERVE = 8  # hazards closer together than this count as side by side
LANDING = 40  # how far a jump carries
OVERFLOWN = 16  # a trap no further than this beyond a ramp is under the top of the jump
SPRINT = 110  # how far a boost carries


def complaints(entry, course):
    for rule in (_road, _waves, _places, _openings, _surprises, _task):
        yield from rule(entry, course)


def _road(entry, course):
    low, high = (round(seconds * CRUISE) for seconds in SECONDS)
    if not low <= entry.level.length <= high:
        yield f"its length must be from {low} to {high}"
    if unknown := set(course.loop) - {*THEMES[entry.level.theme].segments, "Bridge", "Junction"}:
        yield f"its scenery cannot have {', '.join(sorted(unknown))}"
    if (len(course.segments) - 1) * LENGTH <= ROAD_AHEAD + VIEW_BEHIND:
        yield "its scenery has too few segments: one would be moved ahead while it is in view"
    if course.segments[0] in NO_START:
        yield f"it cannot start with {course.segments[0]}"


def _waves(entry, course):
    level = entry.level
    if not all(1 <= len(wave) <= LARGEST_WAVE for wave in level.waves):
        yield f"a wave has from 1 to {LARGEST_WAVE} cars"
    if any("WT" in ai.ROWS[opponent.key] for opponent in level.waves[0]):
        yield "a turret in the first wave would fire on the home screen"
    if {CARRIER, DROPPER} <= level.vehicle_types:
        yield "it cannot have both diamond carriers and a dropper"
    if {DROPPER, PASSENGER_CAR} <= level.vehicle_types:
        yield "it can have only one kind of bonus car"
    if DROPPER in level.vehicle_types and not entry.in_challenge and entry.number in gifts.SCHEDULE:
        yield "it fills a gift box, so it cannot have a dropper"


def _places(entry, course):
    for piece in course.pieces:
        if not 0 < piece.z <= entry.level.length:
            yield f"{piece} is not between the start and the finish"
        if piece.launch_z < CAR_LENGTH:
            yield f"{piece} would be launched before the start"
        for left, right, near, _ in piece.areas:
            if near < (SAFE_START if piece.hurts else CLEAR_START):
                yield f"{piece} is too near the start"
            if max(-left, right) > KERB + 0.5:
                yield f"{piece} sticks out of the road"
    for a, b in itertools.combinations(course.pieces, 2):
        if any(overlap(one, other) for one in a.areas for other in b.areas):
            yield f"{a} overlaps {b}"


def _openings(entry, course):
    """There is a way round whatever cannot be timed, jumped or waited for."""
    fixed = [p for p in course.of_type("Trap", "Cliff", "Drop") if not p.element.timed and p.segment != "Gap"]
    leaps = [ramp.z for ramp in course.of_type("JumpingPlatform") if ramp.element.size[0] == 2 * KERB]
    fixed = [piece for piece in fixed if not any(0 < piece.z - z <= OVERFLOWN for z in leaps)]
    areas = [area for piece in fixed for area in piece.areas]
    for piece in fixed:
        for _, _, near, _ in piece.areas:
            beside = sorted(area for area in areas if area[2] <= near < area[3] + SWERVE)
            reached, widest = -KERB, 0
            for left, right, _, _ in [*beside, (KERB, KERB, 0, 0)]:
                reached, widest = max(reached, right), max(widest, left - reached)
            if widest < LEAST_OPENING:
                yield f"there is no way past {piece}"


def _surprises(entry, course):
    """Nothing kills a player for taking what was offered."""
    for boost, train in itertools.product(course.of_type("Accelerator"), course.of_type("Railway")):
        if 0 < train.z - boost.z < SPRINT + 2 * CRUISE:
            yield f"{boost} upsets the timing of {train}"
    for ramp, rock in itertools.product(course.of_type("JumpingPlatform"), course.of_type("Cliff")):
        if 0 < rock.z - ramp.z < LANDING and abs(rock.x - ramp.x) < (rock.element.size[0] + ramp.element.size[0]) / 2:
            yield f"{ramp} lands on {rock}"
    for zone, hole in itertools.product(course.of_type("SlowZone"), course.of_type("Drop")):
        if hole.segment == "Gap" and 0 < hole.z - zone.z < LANDING:
            yield f"{zone} leaves too little speed for {hole}"


def _task(entry, course):
    level = entry.level
    if level.task is None:
        return
    if level.task not in urgent_tasks.ROWS:
        yield f'there is no task "{level.task}"; there are {", ".join(urgent_tasks.ROWS)}'
        return

    def in_one_run(element_type):
        """Of things that stand side by side, a car gets one."""
        return sum({piece.z: piece.element.count for piece in course.of_type(element_type)}.values())

    offered = {
        "accelerate": in_one_run("Accelerator"),
        "hitObstacle": in_one_run("Obstacle"),
        "beat": len(level.opponents),
        "gem": sum(opponent.type == CARRIER for opponent in level.opponents),
    }
    task = urgent_tasks.ROWS[level.task]
    if offered[task["type"]] < task["value"]:
        yield f'it offers only {offered[task["type"]]} for its task "{level.task}"'
