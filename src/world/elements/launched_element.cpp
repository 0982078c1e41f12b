/*
 * Sizes the zone from the level file, and turns the player's first contact with it into a single
 * Launch.
 */
#include "world/elements/launched_element.h"

#include "vehicles/car/car.h"

namespace world {

void MapElementLaunched::Serialize(const LevelData& jsonData) {
    MapElement::Serialize(jsonData);
    const Ref<BoxCollider> zone = Get<BoxCollider>();
    if (!zone) jsonData.Fail("path", "names a template without a zone");
    zone->SetCenter(jsonData.Vector("bc"));
    zone->SetSize(jsonData.Vector("bs"));
}

void MapElementLaunched::WriteZone(Json& json) const {
    const BoxCollider& zone = Get<BoxCollider>();
    WriteVector(json, "bc", zone.Center());
    WriteVector(json, "bs", zone.Size());
}

void MapElementLaunched::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Car::Touching(other);
    // The exchange comes last, so other cars do not use up the launch; a second collider finds the
    // flag set.
    if (car && car->IsHost && !std::exchange(IsLaunch, true)) Launch();
}

}  // namespace world
