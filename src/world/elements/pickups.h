#pragma once

#include "app/state/scene_links.h"
#include "engine/physics/contacts.h"
#include "vehicles/car_world.h"
#include "world/elements/map_element.h"

namespace world {

/// The player's car takes it by passing close. When the car leaves its zone, taken or not, it moves one lap ahead.
class MapElementPickup : public MapElement, public ContactListener {
public:
    void Describe(Fields& fields) override;

private:
    virtual void Grant(BattleScene& scene) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateUpdate() override;

    Ref<Node> RootNode;     // what is seen of it
    Ref<Car> mHost;         // while it is in the zone
    bool IsEffect = false;  // taken on this pass
};

/// Charges the top weapon's skill.
class MapElementClearCD : public MapElementPickup {
public:
    MapElementType type() const override { return MapElementType::ClearCD; }

private:
    void Grant(BattleScene& scene) override { scene.ClearSkillCD(); }
};

class MapElementHealth : public MapElementPickup {
public:
    MapElementType type() const override { return MapElementType::Health; }

private:
    void Grant(BattleScene& scene) override { scene.AddHealth(); }
};

}  // namespace world
