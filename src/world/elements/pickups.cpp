/*
 * Remembers the player's car from trigger entry to exit and, in the late updates between, grants
 * the effect once the car comes within reach. The exit then recycles the pickup for the next lap.
 */
#include "world/elements/pickups.h"

#include "app/state/game_manager.h"
#include "vehicles/car/car.h"
#include "world/elements/impact_show.h"
#include "world/map/game_world_map.h"

namespace world {
namespace {

constexpr float kReach = 2;

}  // namespace

void MapElementPickup::Describe(Fields& fields) {
    fields("RootNode", RootNode);
}

void MapElementPickup::OnTriggerEnter(Collider& other) {
    if (const Ref<Car> car = Car::Touching(other); car && car->IsHost) mHost = car;
}

void MapElementPickup::OnLateUpdate() {
    // Entering the zone only arms the pickup; IsEffect holds it to one grant a pass, since this
    // runs again while the car stays near.
    if (!mHost || mHost->die || IsEffect || Distance(mHost->Position(), RootNode->Position()) > kReach) return;
    IsEffect = true;
    RootNode->SetActive(false);
    if (const auto scene = GameManager::getInstance().GetGameScene()) Grant(scene);
    if (const auto show = RootNode->Get<ImpactShow>()) show->Play(mHost, RootNode->Position());
}

void MapElementPickup::OnTriggerExit(Collider& other) {
    if (!mHost || Car::Touching(other) != mHost) return;
    mHost = nullptr;
    const auto restock = [this] {
        IsEffect = false;
        RootNode->SetActive(true);
    };
    // The map moves the node before it runs restock, so the pickup reappears one lap ahead and not
    // where it was taken.
    GetNode().GetInParents<GameWorldMap>()->ResetMapElement(*this, {*this, restock});
}

}  // namespace world
