"""Turns a theme into its files: models, segment templates, sky box and shadow map."""

import random

from mathutils import Vector

from kit.assets import write_json
from kit.model import Node, export
from kit.palette import rgb
from kit.solid import PAINT
from themes import layout, shadows
from themes.backdrop import HAZE, hazed
from themes.layout import CROSSINGS, KERB, LENGTH, SIDE_ROAD, THEMES
from themes.road import deck, in_rows, whole_parts
from themes.site import Site

SEGMENT_BUDGET = 2100  # triangles; about five segments are in view
BACKDROP_BUDGET = 1100
FOOT_HEIGHT = 3
FLOOR_WIDTH, FLOOR_DEPTH = 40, 4  # wider than the road, so that debris lands on the verge
DECK_COLLIDER_DEPTH = 1
WALL_SIZE = (4, 80, LENGTH)

# Scenery is seen from between these points (x, y), looking along the road and at most this far to a side or down.
EYES = [(x, y) for x in (-13, 8) for y in (3, 22)]
WIDEST_SLOPE = 1.2


def publish(theme):
    listing = THEMES[theme.name]
    for name, dress in zip(listing.segments, theme.segments, strict=True):
        site = Site(theme, name)
        dress(site)
        _publish_segment(theme, name, site, theme.barrier)
    _publish_junction(theme)
    _publish_crossings(theme)
    _publish_sky(theme, listing.fog)


def _publish_segment(theme, name, site, barrier):
    scenery = site.props + barrier.mirrored()
    shadows.bake(theme.name, name, scenery, theme.sky["sunDirection"], LENGTH)
    model = _export(theme, name, site.land + scenery + theme.surface(site.random))
    floor = [_box(FLOOR_WIDTH, FLOOR_DEPTH, 0, 0, LENGTH)]
    write_json(layout.segment_path(theme.name, name), {"model": model, "children": _colliders(floor)})


def _publish_junction(theme):
    site, (near, far) = Site(theme, "Junction"), SIDE_ROAD
    site.cut_side_road()
    for zs in ((0, 4), (6, 11), (29, 34), (36, 40)):
        theme.bank(site, zs)
    barrier = theme.barrier.cut(z=near).cut(z=far).without(lambda face: near < face.centre.z < far)
    _publish_segment(theme, "Junction", site, barrier)


def _publish_crossings(theme):
    site = Site(theme, "Chasm")
    site.dig_chasm()
    for zs in ((1, 4), (36, 39)):
        theme.bank(site, zs)
    shadows.bake(theme.name, "Bridge", site.props, theme.sky["sunDirection"], LENGTH)
    chasm = _export(theme, "Chasm", site.land + site.props)
    for name, holes in CROSSINGS.items():
        model = _export(theme, name, deck(theme, random.Random(name), holes))
        floor = [_box(r - l, DECK_COLLIDER_DEPTH, (l + r) / 2, near, far) for l, r, near, far in whole_parts(holes)]
        children = [{"name": "Chasm", "model": chasm}, *_colliders(floor)]
        write_json(layout.segment_path(theme.name, name), {"model": model, "children": children})


def _publish_sky(theme, fog):
    model = f"Models/Skies/{theme.name}"
    export(model, Node("Sky", theme.backdrop(random.Random(theme.name)).glowing()), hazed(fog), BACKDROP_BUDGET)
    sky = {"fogStart": 65, "fogEnd": 150, **theme.sky, "backdrop": model}
    write_json(f"Entities/Map/Skybox/{theme.name}", {**sky, "gradient": [[HAZE[0], fog], *sky["gradient"]]})


def _export(theme, name, solid):
    path = f"Models/Themes/{theme.name}/{name}"
    solid = in_rows(solid.without(_never_seen))
    low, high = solid.bounds()
    if abs(low.z) > 0.01 or abs(high.z - LENGTH) > 0.01:
        raise ValueError(f"{path} reaches from z {low.z:.2f} to {high.z:.2f}, not from 0 to {LENGTH}")
    export(path, Node(name, solid), _footed(*theme.foot), SEGMENT_BUDGET)
    return path


def _never_seen(face):
    centre, normal = face.centre, face.normal
    if normal.y < -0.9 and centre.y < 6:
        return True
    if normal.z < -0.01:
        return False
    for x, y in EYES:
        aside = Vector((centre.x - x, centre.y - y, 0))
        if normal.dot(aside + Vector((0, 0, max(abs(aside.x), abs(aside.y), 8) / WIDEST_SLOPE))) < 0:
            return False
    return True


def _footed(color, strength):
    def color_at(face, point):
        if face.material != PAINT or face.normal.y > 0.7:
            return face.color
        share = strength * min(1, max(0, 1 - point.y / FOOT_HEIGHT))
        return (*(own + (foot - own) * share for own, foot in zip(face.color, rgb(color))), 1)

    return color_at


def _box(width, depth, x, near, far):
    return {"center": [x, -depth / 2, (near + far) / 2], "size": [width, depth, far - near]}


def _colliders(floor):
    walls = [{"center": [side * (KERB + WALL_SIZE[0] / 2), 20, LENGTH / 2], "size": WALL_SIZE} for side in (-1, 1)]
    return [
        {"name": "Road", "layer": "Road", "components": {"BoxCollider": floor}},
        {"name": "Boundary", "layer": "Boundary", "components": {"BoxCollider": walls}},
    ]
