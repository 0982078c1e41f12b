"""Binary glTF, written from game space and read back into it.

Blender's own exporter renames nodes that share a name, and the game finds its nodes by name.
"""

import json
import struct

import numpy as np

_FLOAT, _USHORT, _UINT = 5126, 5123, 5125
_TYPES = {_FLOAT: "<f4", _USHORT: "<u2", _UINT: "<u4"}
_WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
_VERTICES, _INDICES = 34962, 34963
_MIRROR = np.array([-1, 1, 1])  # glTF is right-handed
_MATERIALS = {
    "Paint": {},
    "Gloss": {"pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.5}},
    "Glow": {"extensions": {"KHR_materials_unlit": {}}},
    "Picture": {"extensions": {"KHR_materials_unlit": {}}},
    "Glass": {"alphaMode": "BLEND", "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.3}},
}


class Writer:
    """Collects nodes, children first. Nodes with equal geometry share one mesh."""

    def __init__(self, glossy=False):
        self._glossy = glossy
        self.triangles = self.draws = 0
        self._lists = {key: [] for key in ("nodes", "meshes", "materials", "accessors", "bufferViews")}
        self._bytes = b""
        self._offsets = {}

    def add_node(self, name, position, quaternion, scale, children, surfaces):
        """`surfaces` maps a material to triangles of (point, normal, sRGB colour) corners. Gives the node's index."""
        node = {"name": name}
        for key, value, usual in (
            ("translation", _MIRROR * position, [0, 0, 0]),
            ("rotation", np.array([1, -1, -1, 1]) * quaternion, [0, 0, 0, 1]),
            ("scale", scale, [1, 1, 1]),
        ):
            value = [round(float(number), 6) + 0.0 for number in value]
            if value != usual:
                node[key] = value
        if children:
            node["children"] = children
        if surfaces:
            primitives = [self._primitive(*surface) for surface in sorted(surfaces.items(), reverse=True)]
            node["mesh"] = self._index("meshes", {"primitives": primitives})
        self._lists["nodes"].append(node)
        return len(self._lists["nodes"]) - 1

    def finish(self, top_nodes):
        document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": top_nodes}], **self._lists}
        document["buffers"] = [{"byteLength": len(self._bytes)}]
        if any("extensions" in material for material in self._lists["materials"]):
            document["extensionsUsed"] = ["KHR_materials_unlit"]
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._bytes), b"BIN\0") + self._bytes
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _index(self, kind, item):
        items = self._lists[kind]
        if item not in items:
            items.append(item)
        return items.index(item)

    def _primitive(self, material, triangles):
        self.triangles += len(triangles)
        self.draws += 1
        corners = np.array([[[*point, *normal, *color] for point, normal, color in corner] for corner in triangles])
        # Sorting vertices and triangles makes the file the same whatever order the faces came in.
        vertices, indices = np.unique(corners[:, ::-1].reshape(-1, 10).round(4) + 0.0, axis=0, return_inverse=True)
        indices = np.array(sorted(np.roll(row, -row.argmin()).tolist() for row in indices.reshape(-1, 3)))
        normals = vertices[:, 3:6] / np.linalg.norm(vertices[:, 3:6], axis=1, keepdims=True)
        colors = np.hstack([to_linear(vertices[:, 6:9]), vertices[:, 9:]])
        material = "Gloss" if self._glossy and material == "Paint" else material
        surface = {"name": material, "pbrMetallicRoughness": {"metallicFactor": 0}, **_MATERIALS[material]}
        picture = {"TEXCOORD_0": self._accessor(_spread(vertices), _FLOAT, "VEC2")} if material == "Picture" else {}
        return {
            "attributes": {
                **picture,
                "POSITION": self._accessor(vertices[:, :3] * _MIRROR, _FLOAT, "VEC3", bounded=True),
                "NORMAL": self._accessor(normals * _MIRROR, _FLOAT, "VEC3"),
                "COLOR_0": self._accessor((colors * 65535).round(), _USHORT, "VEC4", normalized=True),
            },
            "indices": self._accessor(indices.ravel(), _USHORT if len(vertices) < 65535 else _UINT, "SCALAR"),
            "material": self._index("materials", surface),
        }

    def _accessor(self, values, component, shape, bounded=False, **flags):
        values = values.astype(_TYPES[component])
        data = values.tobytes()
        if data not in self._offsets:
            self._offsets[data] = len(self._bytes)
            self._bytes += data + b"\0" * (-len(data) % 4)
        target = _INDICES if shape == "SCALAR" else _VERTICES
        view = {"buffer": 0, "byteOffset": self._offsets[data], "byteLength": len(data), "target": target}
        accessor = {"componentType": component, "count": len(values), "type": shape, **flags}
        if bounded:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._index("accessors", {"bufferView": self._index("bufferViews", view), **accessor})


def _spread(vertices):
    """Texture coordinates that stretch one picture over the vertices, as seen along +z."""
    across_and_down = vertices[:, :2] * [1, -1]
    return (across_and_down - across_and_down.min(axis=0)) / np.ptp(across_and_down, axis=0)


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * np.maximum(linear, 1e-9) ** (1 / 2.4) - 0.055)


def read_triangles(file, hidden=()):
    """A file of the Writer's as an array [triangle, corner, 11]: point, normal, sRGB colour, alpha, 1 if it glows."""
    data = file.read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    document, binary = json.loads(data[20 : 20 + length]), data[28 + length :]

    def values(index):
        accessor = document["accessors"][index]
        start, width = document["bufferViews"][accessor["bufferView"]]["byteOffset"], _WIDTHS[accessor["type"]]
        array = np.frombuffer(binary, _TYPES[accessor["componentType"]], accessor["count"] * width, start)
        return array.reshape(-1, width)

    def gather(index, basis, origin):
        node = document["nodes"][index]
        if node["name"] in hidden:
            return
        origin = origin + basis @ node.get("translation", [0, 0, 0])
        basis = basis @ _basis(node.get("rotation", [0, 0, 0, 1])) * node.get("scale", 1)
        for primitive in document["meshes"][node["mesh"]]["primitives"] if "mesh" in node else ():
            points, normals, colors = (values(primitive["attributes"][k]) for k in ("POSITION", "NORMAL", "COLOR_0"))
            glows = np.full((len(points), 1), "extensions" in document["materials"][primitive["material"]])
            placed = [(points @ basis.T + origin) * _MIRROR, normals @ np.linalg.inv(basis) * _MIRROR]
            vertices = np.hstack([*placed, to_srgb(colors[:, :3] / 65535), colors[:, 3:] / 65535, glows])
            yield vertices[values(primitive["indices"]).reshape(-1, 3)[:, ::-1]]
        for child in node.get("children", ()):
            yield from gather(child, basis, origin)

    tops = document["scenes"][0]["nodes"]
    return np.concatenate([part for top in tops for part in gather(top, np.eye(3), np.zeros(3))])


def _basis(quaternion):
    x, y, z, w = quaternion
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + 2 * w * cross + 2 * cross @ cross
