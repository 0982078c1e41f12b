#pragma once

#include <string_view>

#include "engine/scene/fields.h"
#include "world/map/level_data.h"

namespace world {

enum class MapElementType {
    Accelerator,
    JumpingPlatform,
    Terminal,
    Obstacle,
    EditableTerrain,
    SlowZone,
    Trap,
    TrapTutorial,
    Cliff,
    Drop,
    Animated,
    Railway,
    Tank,
    Deer,
    Performance,
    PhysicActor,
    ClearCD,
    Health,
};

/// Whatever a level puts on or beside the road: one of these sits on the root of its template. It exists, and answers
/// to contacts, from the load on. See docs/world.md.
class MapElement : public Component {
public:
    bool isRunning = false;  ///< the player's car has come within range
    bool NotToJson = false;  ///< another element made it, so the level file does not list it

    virtual MapElementType type() const = 0;
    /// The resource folder of the type's templates, with its last "/".
    std::string_view resPathPrefix() const;
    /// The z that the player's car must leave well behind for the element to be removed.
    float refz() const;

    virtual void Enter() { isRunning = true; }
    /// Reads its entry of the level file, which places it.
    virtual void Serialize(const LevelData& jsonData);
    virtual Json ToJson() const;

private:
    float mLoadedZ = 0;
};

/// Where a car that an element has killed is revived: a node of the element, which the level file places.
class RebornPoint {
public:
    explicit RebornPoint(const MapElement& element) : mElement(element) {}

    Vec3 Position() const { return mRebornPos().Position(); }

    void Describe(Fields& fields) { fields("RebornPos", RebornPos); }
    void Serialize(const LevelData& jsonData) const;
    void Write(Json& json) const { WriteVector(json, "rb", mRebornPos().LocalPosition()); }

private:
    Node& mRebornPos() const;

    const MapElement& mElement;
    Ref<Node> RebornPos;  // the child of that name, unless the template says otherwise
};

}  // namespace world
