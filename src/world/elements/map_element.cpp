/*
 * Gives the elements their shared placement, saving and removal point. TraitsOf maps a type to its
 * template folder and to how refz is reckoned, so a new type needs a case there. Serialize must
 * run before refz means anything for types anchored to LoadedZ.
 */
#include "world/elements/map_element.h"

#include <nlohmann/json.hpp>

namespace world {
namespace {

// As a refz this lies so far ahead that the car does not leave it behind.
constexpr float kNever = 999999;

/// What an element's `refz` is taken from.
enum class Anchor { None, PresentZ, LoadedZ };

struct TypeTraits {
    std::string_view folder;
    Anchor anchor = Anchor::None;
    float reach = 0;  // what it throws or sends off can keep up with the car for this far
};

TypeTraits TraitsOf(MapElementType type) {
    using enum MapElementType;
    switch (type) {
        case Accelerator: return {"Entities/MapElement/Accelerator/"};
        case JumpingPlatform: return {"Entities/MapElement/Accelerator/", Anchor::PresentZ};
        case Terminal: return {"Entities/MapElement/Terminal/", Anchor::PresentZ};
        case Obstacle: return {"Entities/MapElement/Obstacle/", Anchor::LoadedZ, 150};
        case EditableTerrain: return {"Entities/MapElement/EditableTerrain/", Anchor::LoadedZ, 150};
        case SlowZone: return {"Entities/MapElement/SlowZone/"};
        case Trap: return {"Entities/MapElement/Trap/", Anchor::LoadedZ, 150};
        case TrapTutorial: return {"Entities/MapElement/Trap/"};
        case Cliff:
        case Drop: return {"Entities/MapElement/Cliff/"};
        case Animated: return {"Entities/MapElement/Animated/"};
        case Railway: return {"Entities/MapElement/Railway/", Anchor::LoadedZ, 150};
        case Tank: return {"Entities/MapElement/Tank/", Anchor::LoadedZ, 150};
        case Deer: return {"Entities/MapElement/Deer/", Anchor::LoadedZ, 150};
        case Performance: return {"Entities/MapElement/Performance/"};
        case PhysicActor: return {"Entities/MapElement/PhysicActor/", Anchor::LoadedZ, 300};
        case ClearCD:
        case Health: return {"Entities/MapElement/UsageItem/"};
    }
    return {};
}

}  // namespace

std::string_view MapElement::resPathPrefix() const {
    return TraitsOf(type()).folder;
}

float MapElement::refz() const {
    const TypeTraits traits = TraitsOf(type());
    if (traits.anchor == Anchor::None) return kNever;
    // A trap loaded at z 200 gives 350, even after it has been knocked elsewhere. A jumping
    // platform has no reach and gives the z it has now.
    return (traits.anchor == Anchor::LoadedZ ? mLoadedZ : GetNode().LocalPosition().z) + traits.reach;
}

void MapElement::Serialize(const LevelData& jsonData) {
    GetNode().SetLocal({jsonData.Vector("p"), Euler(jsonData.Vector("r")), jsonData.Vector("s")});
    mLoadedZ = GetNode().LocalPosition().z;
}

Json MapElement::ToJson() const {
    const Node& node = GetNode();
    // The node's name must still be that of its template, or the path will not lead back to it.
    Json json{{"path", std::string(resPathPrefix()) + node.Name()}};
    WriteVector(json, "p", node.LocalPosition());
    WriteVector(json, "r", node.EulerAngles());
    WriteVector(json, "s", node.LocalScale());
    return json;
}

void RebornPoint::Serialize(const LevelData& jsonData) const {
    // The node is looked up inside the callback, so that a template lacking it is blamed on the
    // path, which named that template.
    jsonData.Blaming("path", [this]() -> Node& { return mRebornPos(); }).SetLocalPosition(jsonData.Vector("rb"));
}

Node& RebornPoint::mRebornPos() const {
    // A node set by the template wins over the child's name. The search is repeated on each call,
    // and having neither is an error rather than a default position.
    const Ref<Node> node = RebornPos ? RebornPos : mElement.GetNode().FindChild("RebornPos");
    if (!node) throw Error("\"{}\" has no \"RebornPos\"", mElement.GetNode().Name());
    return node;
}

}  // namespace world
