#pragma once

#include "engine/physics/contacts.h"
#include "world/elements/map_element.h"

namespace world {

/// An element that does its turn once, when the player's car enters its zone: the box on its root, which the level file
/// sizes.
class MapElementLaunched : public MapElement, public ContactListener {
public:
    bool IsLaunch = false;

    virtual void Launch() = 0;
    void Serialize(const LevelData& jsonData) override;

protected:
    void WriteZone(Json& json) const;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace world
