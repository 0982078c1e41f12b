/*
 * Reads materials from JSON and looks up their named values. `Material::Load` starts from the
 * defaults and lets `Transfer` lay the file's fields over them.
 */
#include "engine/render/material.h"

#include "engine/scene/resources.h"

namespace engine {

float ShaderValues::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found != floats.end() ? found->second : 0;
}

TextureRef ShaderValues::GetTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found != textures.end() ? found->second : nullptr;
}

Material Material::Load(std::string_view path) {
    Material material;
    ReadResourceWith(path, [&](const Field& field) {
        // A file must spell its material out; text here would make `Transfer` load yet another
        // resource.
        if (field.IsText()) field.Fail("expected an object");
        Transfer(field, material);
    });
    return material;
}

void Transfer(const Field& field, Material& material) {
    if (field.IsText()) {
        std::string path;
        Transfer(field, path);
        // A path replaces everything, values set earlier included, whereas an object changes just
        // the fields it names. The loaded material is copied, so changes to this one don't reach
        // it.
        material = *Resources::Load<Material>(path);
        return;
    }
    Fields fields(field);
    fields("color", material.color);
    fields("texture", material.texture);
    fields("textureScale", material.textureScale);
    fields("textureOffset", material.textureOffset);
    fields("blend", material.blend);
    fields("gloss", material.gloss);
    fields("unlit", material.unlit);
    fields("twoSided", material.twoSided);
    fields("floats", material.floats);
    fields("textures", material.textures);
    // Comes last, when each known name has been asked for.
    fields.RejectUnknown();
}

}  // namespace engine
