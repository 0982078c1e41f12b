"""Coloured geometry in game space: +x right, +y up, +z forward. Every operation gives a new solid."""

import math
from typing import NamedTuple

import bmesh
from mathutils import Euler, Matrix, Vector

from kit.palette import rgb

PAINT, GLOW, GLASS = "Paint", "Glow", "Glass"  # each one used in a node costs a draw call
PICTURE = "Picture"
FLAT, SOFT, ROUND = 1, 50, 80  # faces that meet at less than this many degrees are shaded as one surface


class Face(NamedTuple):
    points: tuple  # their cross product points outward
    color: tuple  # sRGB and alpha, 0 to 1
    material: str = PAINT
    smoothing: float = SOFT

    @property
    def centre(self):
        return sum(self.points, Vector()) / len(self.points)

    @property
    def area_vector(self):
        pairs = zip(self.points, self.points[1:] + self.points[:1])
        return sum((a.cross(b) for a, b in pairs), Vector()) / 2

    @property
    def normal(self):
        return self.area_vector.normalized()


def rotation(x=0, y=0, z=0):
    """The game's Euler angles: degrees, applied z, x, y. +x tips the nose down and +y turns it right."""
    return Euler([math.radians(angle) for angle in (x, y, z)], "ZXY").to_matrix().to_4x4()


class Solid:
    """Faces with their colours. `a + b` and `Solid.of(many)` merge solids."""

    def __init__(self, faces=()):
        self.faces = list(faces)

    @staticmethod
    def of(solids):
        return Solid(face for solid in solids for face in solid.faces)

    @staticmethod
    def closed(points, polygons, color, bevel=0, smoothing=SOFT):
        """A skin over `points`, whichever way its polygons wind. `bevel` is how far sharp edges are cut back."""
        mesh = bmesh.new()
        vertices = [mesh.verts.new(point) for point in points]
        for polygon in polygons:
            mesh.faces.new([vertices[i] for i in polygon])
        bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-5)
        bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
        if bevel:
            sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > math.radians(SOFT)]
            bmesh.ops.bevel(mesh, geom=sharp, offset=bevel, segments=1, affect="EDGES", clamp_overlap=True)
        outlines = [tuple(vertex.co.copy() for vertex in face.verts) for face in mesh.faces]
        mesh.free()
        return Solid(Face(outline, (*rgb(color), 1), PAINT, smoothing) for outline in outlines)

    def __add__(self, other):
        return Solid(self.faces + other.faces)

    def transformed(self, matrix):
        order = -1 if matrix.is_negative else 1
        return Solid(face._replace(points=tuple(matrix @ p for p in face.points[::order])) for face in self.faces)

    def at(self, x=0, y=0, z=0):
        """Moved by this much."""
        return self.transformed(Matrix.Translation((x, y, z)))

    def turned(self, x=0, y=0, z=0):
        """Turned about the origin; see `rotation`."""
        return self.transformed(rotation(x, y, z))

    def scaled(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def warped(self, move):
        """Every point sent through `move(point)`."""
        return Solid(face._replace(points=tuple(Vector(move(p)) for p in face.points)) for face in self.faces)

    def flipped(self):
        """The mirror image across x = 0."""
        return self.scaled(-1, 1, 1)

    def mirrored(self):
        """This and its mirror image."""
        return self + self.flipped()

    def around(self, count, axis="y"):
        """`count` copies spread evenly about an axis."""
        return Solid.of(self.turned(**{axis: 360 * i / count}) for i in range(count))

    def repeated(self, count, x=0, y=0, z=0):
        """`count` copies, each this far from the last."""
        return Solid.of(self.at(x * i, y * i, z * i) for i in range(count))

    def painted(self, color, where=lambda face: True):
        """Recoloured; `where` picks faces, usually by their `centre` or `normal`."""
        return Solid(face._replace(color=(*rgb(color), face.color[3])) if where(face) else face for face in self.faces)

    def without(self, where):
        """Less the faces that nobody will see."""
        return Solid(face for face in self.faces if not where(face))

    def bottomless(self):
        return self.without(lambda face: face.normal.y < -0.95)

    def cut(self, x=None, y=None, z=None):
        """With its faces split along one plane, so that either side can be painted or dropped."""
        axis, level = next((i, value) for i, value in enumerate((x, y, z)) if value is not None)
        return Solid(half for face in self.faces for half in _halves(face, axis, level))

    def striped(self, color, axis, low, high, where=lambda face: True):
        """With a band painted between two planes across `axis` ("x", "y" or "z"), on the faces that `where` picks."""
        chosen = Solid(filter(where, self.faces)).cut(**{axis: low}).cut(**{axis: high})
        return self.without(where) + chosen.painted(color, lambda face: low < getattr(face.centre, axis) < high)

    def inset(self, where, margin, color, depth=0, alpha=1):
        """With a panel let into each convex face that `where` picks: a window, a cockpit, a grille."""
        faces = self.without(where).faces
        for face in filter(where, self.faces):
            rim = _shrunk(face, margin)
            floor = tuple(point - face.normal * depth for point in rim)
            panel = face._replace(points=floor, color=(*rgb(color), alpha), material=PAINT if alpha == 1 else GLASS)
            faces += [panel, *_band(face, face.points, rim), *(_band(face, rim, floor) if depth else ())]
        return Solid(faces)

    def shaded(self, smoothing):
        """FLAT, SOFT, ROUND or an angle of one's own."""
        return Solid(face._replace(smoothing=smoothing) for face in self.faces)

    def flat(self):
        return self.shaded(FLAT)

    def glowing(self):
        """Shown at full colour whatever the light."""
        return Solid(face._replace(material=GLOW) for face in self.faces)

    def pictured(self):
        """Ready for a texture from its template, which covers it as seen along +z."""
        return Solid(face._replace(material=PICTURE) for face in self.faces)

    def see_through(self, alpha=0.45):
        return Solid(face._replace(material=GLASS, color=(*face.color[:3], alpha)) for face in self.faces)

    def bounds(self):
        """The lowest and the highest corner."""
        axes = list(zip(*(point for face in self.faces for point in face.points)))
        return Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])

    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)


def _shrunk(face, margin):
    points = face.points
    inward = [face.normal.cross(end - start).normalized() for start, end in zip(points, points[1:] + points[:1])]
    corners = zip(points, inward[-1:] + inward, inward)
    return tuple(point + (before + after) * margin / (1 + before.dot(after)) for point, before, after in corners)


def _band(face, outer, inner):
    return [face._replace(points=(outer[i - 1], outer[i], inner[i], inner[i - 1])) for i in range(len(outer))]


def _halves(face, axis, level):
    heights = [0 if abs(point[axis] - level) < 1e-5 else point[axis] - level for point in face.points]
    if min(heights) >= 0 or max(heights) <= 0:
        return [face]
    below, above = [], []
    for i, (point, height) in enumerate(zip(face.points, heights)):
        following = (i + 1) % len(heights)
        if height <= 0:
            below.append(point)
        if height >= 0:
            above.append(point)
        if height * heights[following] < 0:
            crossing = point.lerp(face.points[following], height / (height - heights[following]))
            below.append(crossing)
            above.append(crossing)
    return [face._replace(points=tuple(below)), face._replace(points=tuple(above))]
