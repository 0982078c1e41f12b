#include "world/elements/launched_element.h"

#include "world/elements/host_zone.h"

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
    if (HostOf(other) && !std::exchange(IsLaunch, true)) Launch();
}

}  // namespace world
