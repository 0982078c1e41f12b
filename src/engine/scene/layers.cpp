/*
 * Loads the table of layer names and numbers on construction and answers look-ups and masks from
 * it.
 */
#include "engine/scene/layers.h"

#include "engine/scene/fields.h"

namespace engine {

Layers::Layers() {
    ReadResource("Settings/Layers", mNumbers);
    // Keeps numbers within 0 to 31, the shifts that MaskOf can make in 32 bits.
    for (const auto& [name, number] : mNumbers)
        if (number < 0 || number >= kCount) throw Error("Settings/Layers.json: \"{}\" is out of range", name);
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto& numbers = Service<Layers>().mNumbers;
    const auto found = numbers.find(name);
    return found != numbers.end() ? std::optional(found->second) : std::nullopt;
}

int Layers::Named(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw Error("there is no layer \"{}\"", name);
}

// Layers 3 and 5 give 8 | 32 = 40; a repeated name changes nothing, and an empty list gives 0.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= MaskOf(Named(name));
    return mask;
}

}  // namespace engine
