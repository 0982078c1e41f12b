/*
 * Reads a binary glTF file into a tree of parts with meshes, materials and textures. `Model::Load`
 * parses the bytes and has a `Converter` walk the nodes of one scene, which reads each part's
 * surfaces as it meets them. Meshes and pictures used more than once are converted once and
 * shared. Positions, normals, rotations and triangle order are all mirrored along x, and these
 * changes only work together. Whatever doesn't fit throws an `Error`, which `Model::Load` passes
 * on with the file's path.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "engine/scene/resources.h"

namespace engine {
namespace {

// Also ends the recursion when nodes of a broken file name each other as children in a circle.
constexpr int kMaxDepth = 64;
/// glTF is right-handed; negating x brings it into our space.
constexpr Vec3 kMirrorX{-1, 1, 1};

// The curve is a straight line near black and a power above it; a linear 0.5 becomes about 0.735.
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Alpha is a share and not a brightness, so it stays as it is.
Color ToSrgb(Vec4 linear) {
    return {ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b), linear.a};
}

// Indices come from the file, where tinygltf gives -1 for a reference that is absent; that throws
// here as well.
template <class T>
const T& At(const std::vector<T>& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) throw Error("index {} is out of range", index);
    return items[static_cast<size_t>(index)];
}

// Copied out byte by byte because the file's data need not be aligned for `T`. Normalised integers
// are divided by their largest value, so the byte 51 reads as 0.2.
template <class T>
double ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
        default: throw Error("unknown component type {}", accessor.componentType);
    }
}

// A node has either a matrix or separate parts, and a part it lacks keeps its default. Skew and
// perspective from a matrix are dropped.
Transform ReadTransform(const tinygltf::Node& node) {
    Transform local;
    if (node.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 matrix(glm::make_mat4(node.matrix.data()));
        glm::decompose(matrix, local.scale, local.rotation, local.position, skew, perspective);
    }
    if (node.translation.size() == 3) local.position = glm::make_vec3(node.translation.data());
    if (node.scale.size() == 3) local.scale = glm::make_vec3(node.scale.data());
    // glTF stores w last, but the constructor takes it first.
    if (const auto& xyzw = node.rotation; xyzw.size() == 4)
        local.rotation = glm::dquat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    // Mirroring along x flips the position's x and the sense of turns about y and z. Turns about x
    // look the same in the mirror, and scale has no side, so both stay.
    local.position *= kMirrorX;
    local.rotation = {local.rotation.w, local.rotation.x, -local.rotation.y, -local.rotation.z};
    return local;
}

class Converter {
public:
    // Keeps only a reference, so the file has to outlive the converter.
    explicit Converter(const tinygltf::Model& file) : mFile(file) {}

    // Converts a node and, by recursion, everything below it. Scene roots have depth 0, so depth
    // 64 is still read and 65 throws.
    Model::Part ReadPart(int index, int depth) {
        if (depth > kMaxDepth) throw Error("the nodes are nested too deep");
        const tinygltf::Node& node = At(mFile.nodes, index);
        Model::Part part{.name = node.name, .local = ReadTransform(node)};
        if (node.mesh >= 0) {
            // Nodes that show the same mesh get the same `Mesh` objects, though each has its own
            // list of surfaces.
            const auto [shared, isNew] = mSurfaces.try_emplace(node.mesh);
            if (isNew)
                for (const tinygltf::Primitive& primitive : At(mFile.meshes, node.mesh).primitives)
                    shared->second.push_back({ReadMesh(primitive), ReadMaterial(primitive.material)});
            part.surfaces = shared->second;
        }
        for (const int child : node.children) part.children.push_back(ReadPart(child, depth + 1));
        return part;
    }

private:
    /// Components that the accessor lacks are 1, which suits a colour without alpha.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(mFile.accessors, index);
        const tinygltf::BufferView& view = At(mFile.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(mFile.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes and not a full stride: 3 elements of 12 bytes
        // with a stride of 16 need 2 * 16 + 12 = 44. A count of 0 is refused before `count - 1`
        // could wrap around, and a width above 4 would overrun the `Vec4`.
        if (width < 1 || width > 4 || size < 1 || stride < 1 || accessor.count == 0 || accessor.count > bytes.size() ||
            start > bytes.size() || start + (accessor.count - 1) * stride + size_t(width) * size > bytes.size())
            throw Error("accessor {} does not fit its buffer", index);

        std::vector<Vec4> values(accessor.count, Vec4(1));
        for (size_t i = 0; i < values.size(); ++i)
            for (int k = 0; k < width; ++k)
                values[i][k] = static_cast<float>(ReadNumber(&bytes[start + i * stride + size_t(k) * size], accessor));
        return values;
    }

    std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Primitive& primitive) const {
        auto mesh = std::make_shared<Mesh>();
        // An attribute that is absent leaves the vertices' defaults alone. The list grows to the
        // longest attribute, so they may come in any order.
        const auto read = [&](const std::string& attribute, const auto& store) {
            const auto found = primitive.attributes.find(attribute);
            if (found == primitive.attributes.end()) return;
            const std::vector<Vec4> values = ReadAccessor(found->second);
            mesh->vertices.resize(std::max(mesh->vertices.size(), values.size()));
            for (size_t i = 0; i < values.size(); ++i) store(mesh->vertices[i], values[i]);
        };
        read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = Vec3(value) * kMirrorX; });
        read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = Vec3(value) * kMirrorX; });
        read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
        // glTF gives vertex colours in linear light.
        read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = ToSrgb(value); });

        // Strips, fans, lines and points are refused, as the code below takes the indices in
        // threes.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0)
            throw Error("meshes must be indexed triangles");
        for (const Vec4& index : ReadAccessor(primitive.indices)) {
            // Phrased as a negation so that a NaN, which fails every comparison, is refused too.
            if (!(index.x >= 0 && index.x < static_cast<float>(mesh->vertices.size())))
                throw Error("a triangle names a vertex that is not there");
            mesh->indices.push_back(static_cast<uint32_t>(index.x));
        }
        // Mirroring turned every triangle inside out.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
        // Needs the mirrored positions, so it comes after they are read.
        mesh->RecalculateBounds();
        return mesh;
    }

    // Converts a picture the first time it is asked for. The reference stays valid because a map
    // doesn't move its entries.
    TextureRef ReadTexture(int index) {
        TextureRef& shared = mTextures[index];
        if (shared) return shared;
        const tinygltf::Image& image = At(mFile.images, At(mFile.textures, index).source);
        auto texture = std::make_shared<Texture>(Vec2i(image.width, image.height), Texture::Format::Rgba, true);
        // A picture with 16 bits a channel has twice the bytes, which shows in the size.
        if (image.image.size() != texture->Pixels().size()) throw Error("pictures must have 8 bits a channel");
        std::ranges::copy(image.image, texture->EditPixels().begin());
        return shared = texture;
    }

    Material ReadMaterial(int index) {
        // A primitive without a material gets the default one.
        if (index < 0) return {};
        const tinygltf::Material& source = At(mFile.materials, index);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        Material material;
        material.color = ToSrgb(Vec4(glm::make_vec4(surface.baseColorFactor.data())));
        if (surface.baseColorTexture.index >= 0) material.texture = ReadTexture(surface.baseColorTexture.index);
        // The alpha mode "MASK" counts as opaque here.
        material.blend = source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
        // Gloss is the opposite of roughness: 0.3 rough is 0.7 glossy.
        material.gloss = 1 - static_cast<float>(surface.roughnessFactor);
        // A surface that glows at all is shown unlit, whatever the strength or colour of its glow.
        material.unlit = source.extensions.contains("KHR_materials_unlit") ||
                         std::ranges::any_of(source.emissiveFactor, [](double glow) { return glow > 0; });
        material.twoSided = source.doubleSided;
        return material;
    }

    const tinygltf::Model& mFile;
    std::map<int, std::vector<Model::Surface>> mSurfaces;
    std::map<int, TextureRef> mTextures;
};

}  // namespace

Model Model::Load(std::string_view path) {
    const std::string bytes = Resources::Read(path, "glb");
    try {
        tinygltf::Model file;
        std::string problem, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &problem, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size())))
            throw Error("{}", problem);
        Model model;
        Converter converter(file);
        // `defaultScene` is -1 when the file names none, and then the first scene is taken. A file
        // without scenes throws.
        for (const int node : At(file.scenes, std::max(file.defaultScene, 0)).nodes)
            model.root.children.push_back(converter.ReadPart(node, 0));
        return model;
    } catch (const Error& error) {
        // The helpers don't know which file they read, so the path is added here.
        throw Error("{}.glb: {}", path, error.what());
    }
}

}  // namespace engine
