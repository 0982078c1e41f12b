"""Trees of named nodes that carry solids, and their export."""

from collections import defaultdict

from mathutils import Matrix, Vector
from mathutils.geometry import tessellate_polygon

from kit import gltf
from kit.assets import asset_file
from kit.palette import INK, rgb
from kit.solid import PAINT, Solid, rotation

GROUND_SHADE = 0.3  # how far paint at the ground moves toward the ink colour
UNDERSIDE_SHADE = 0.2  # and how much further when it faces down


class Node:
    """A named pivot. Its contents, solids and other nodes, lie in its own space. Names may repeat."""

    def __init__(self, name, *contents, at=(0, 0, 0), turn=(0, 0, 0), scale=(1, 1, 1)):
        self.name, self.at, self.turn, self.scale = name, Vector(at), turn, scale
        self.solid, self.children = Solid(), []
        self.add(*contents)

    def add(self, *contents):
        for item in contents:
            if isinstance(item, Node):
                self.children.append(item)
            else:
                self.solid += item
        return self

    @property
    def matrix(self):
        return Matrix.Translation(self.at) @ rotation(*self.turn) @ Matrix.Diagonal((*self.scale, 1))

    def walk(self, parent=Matrix()):
        """This node and all below it, each with its matrix into the space that this one lies in."""
        matrix = parent @ self.matrix
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)

    def find(self, name):
        return next(node for node, _ in self.walk() if node.name == name)

    def merged(self):
        """The whole tree as one solid."""
        return Solid.of(node.solid.transformed(matrix) for node, matrix in self.walk())


def pivot(name, point, solid):
    """A node at `point` for a solid that was modelled in the parent's space."""
    return Node(name, solid.at(*-Vector(point)), at=point)


def export(resource_path, root, shade=(0, 1.2), budget=None, glossy=False):
    """Writes `root` as a model, and fails when it has more triangles than `budget`.

    The root's contents become the top nodes of the file: its children as they are, and its own solid as a node "Mesh".
    Paint darkens from the height shade[1] down to shade[0]; None leaves it as it is, and a function of a face and one of
    its points gives the colour there.
    `glossy` paint catches the sun, as a car's does.
    """
    tops = ([Node("Mesh", root.solid)] if root.solid.faces else []) + root.children
    file = gltf.Writer(glossy)
    asset_file(resource_path, "glb").write_bytes(file.finish([_write(file, top, Matrix(), shade) for top in tops]))
    print(f"  {resource_path}: {file.triangles} triangles, {file.draws} draws", flush=True)
    if budget and file.triangles > budget:
        raise ValueError(f"{resource_path} is over its budget of {budget} triangles")


def _write(file, node, parent, shade):
    matrix = parent @ node.matrix
    children = [_write(file, child, matrix, shade) for child in node.children]
    surfaces = defaultdict(list)
    for face, normals in _smoothed(node.solid.faces):
        colors = [_color(face, matrix, point, shade) for point in face.points]
        corners = list(zip(face.points, normals, colors))
        surfaces[face.material] += [[corners[i] for i in triangle] for triangle in _triangles(face)]
    turn = rotation(*node.turn).to_quaternion()
    return file.add_node(node.name, node.at, (turn.x, turn.y, turn.z, turn.w), node.scale, children, surfaces)


def _smoothed(faces):
    """Each face with a normal for every corner. Weighing by area keeps panels flat and rounds their bevels."""
    meeting = defaultdict(list)
    faces = [(face, face.area_vector) for face in faces if face.area_vector.length > 1e-7]
    for face, area in faces:
        for point in face.points:
            meeting[point.to_tuple(4)].append(area)
    for face, area in faces:
        limit = face.smoothing / 57.2958
        near = ([other for other in meeting[p.to_tuple(4)] if area.angle(other) < limit] for p in face.points)
        yield face, [sum(areas, Vector()).normalized() for areas in near]


def _triangles(face):
    points, normal = face.points, face.normal
    for a, b, c in tessellate_polygon([points]):
        facing = (points[b] - points[a]).cross(points[c] - points[a]).dot(normal)
        if abs(facing) > 1e-8:
            yield (a, b, c) if facing > 0 else (a, c, b)


def _color(face, matrix, point, shade):
    if callable(shade):
        return shade(face, matrix @ point)
    if not shade or face.material != PAINT:
        return face.color
    lowness = min(1, max(0, (shade[1] - (matrix @ point).y) / (shade[1] - shade[0])))
    downward = max(0, -(matrix.to_3x3() @ face.normal).normalized().y)
    amount = GROUND_SHADE * lowness + UNDERSIDE_SHADE * downward
    return (*(own + (ink - own) * amount for own, ink in zip(face.color, rgb(INK))), face.color[3])
