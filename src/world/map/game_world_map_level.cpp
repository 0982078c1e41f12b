// Reading and writing the level file.

#include <nlohmann/json.hpp>

#include "app/state/game_manager.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"
#include "world/elements/hazards.h"
#include "world/map/game_world_map.h"
#include "world/map/game_world_utils.h"
#include "world/map/level_data.h"

namespace world {
namespace {

constexpr int kLevelsPerTrapStep = 10;
constexpr float kPastTheLine = 1;
constexpr float kFarthestSegment = 1e6f;  // much further out, adding a short segment no longer changes a float

Node& InstantiateEntry(const LevelData& entry, Node& parent) {
    const std::string path = entry.Text("path");
    // The explicit return type passes the node through by reference; plain deduction would drop
    // the reference.
    return entry.Blaming("path", [&]() -> Node& { return Instantiate(path, parent); });
}

void LoadShadowMap(const LevelData& shadows) {
    const std::string path = shadows.Text("path");
    GameWorldUtils::SetShadowMap(shadows.Blaming("path", [&] { return Resources::Load<Texture>(path); }),
                                 shadows.Real("width"), shadows.Real("height"), shadows.Real("offset"));
}

}  // namespace

void GameWorldMap::Describe(Fields& fields) {
    fields("ActivateRange", ActivateRange);
    fields("DestroyRange", DestroyRange);
    fields("cycleMapViewDistance", cycleMapViewDistance);
    fields("aiGenerateWidth", aiGenerateWidth);
    fields("aiGenerateGridHeight", aiGenerateGridHeight);
}

// Made on demand, so ToJson also works on a map with no level loaded and then writes empty lists.
Node& GameWorldMap::mapSegmentsNode() {
    if (!mMapSegmentsNode) mMapSegmentsNode = Node::Create("MapSegments", GetNode());
    return mMapSegmentsNode;
}

Node& GameWorldMap::mapElementsNode() {
    if (!mMapElementsNode) mMapElementsNode = Node::Create("MapElements", GetNode());
    return mMapElementsNode;
}

void GameWorldMap::Serialize(const LevelInfoTemplate& t, bool needShadowMap) {
    mLevelKey = t.key;
    defaultTireEffectName = t.TireEffectName;
    defaultTireTraceName = t.TraceEffectName;
    // The fraction is dropped, so damage rises in steps: a level parameter of 9 gives TrapP1
    // alone, and 25 gives TrapP1 + 2 * TrapP2.
    const int steps = GameManager::getInstance().GetLevelParam() / kLevelsPerTrapStep;
    // Has to be set before the call below, because LoadElements multiplies it into each trap.
    TrapAPRatio = GameManager::GetGlobalTemplateABTString("TrapP1") +
                  GameManager::GetGlobalTemplateABTString("TrapP2") * static_cast<float>(steps);
    if (!Resources::Exists(t.JsonName, "json"))
        throw Error("LevelInfoTemplate \"{}\": \"JsonName\" names \"{}\", which is no level", t.key, t.JsonName);
    Serialize(*Resources::LoadJson(t.JsonName), needShadowMap, t.JsonName);
}

// Nothing is cleared first: a second call would append its segments and elements to those already
// there.
void GameWorldMap::Serialize(const Json& jsonData, bool needShadowMap, std::string_view source) {
    const LevelData level(jsonData, std::string(source));
    LoadSegments(level);
    LoadElements(level);
    if (needShadowMap && level.Has("ShadowMap")) LoadShadowMap(level.Member("ShadowMap"));
}

// Fills the buffer that LayRoadAhead later cycles through, in file order. The last entry sets
// where the road ends, so entries must follow one another along z.
void GameWorldMap::LoadSegments(const LevelData& level) {
    const std::vector<LevelData> entries = level.List("MapSegments");
    if (entries.empty()) level.Fail("MapSegments", "is empty");
    for (const LevelData& entry : entries) {
        const auto z = static_cast<float>(entry.Integer("posZ"));
        const auto segmentLength = static_cast<float>(entry.Integer("length"));
        if (std::abs(z) > kFarthestSegment) entry.Fail("posZ", "is too far from the start");
        // If every length were 0, LayRoadAhead would never get the road's end forward and would
        // loop forever.
        if (segmentLength <= 0) entry.Fail("length", "must be above 0");
        Node& segment = InstantiateEntry(entry, mapSegmentsNode());
        segment.SetName(entry.Text("path"));
        segment.SetLocalPosition(kForward * z);
        mMapSegmentBuffer.push_back({segmentLength, segment});
        mCycleMapFillLength = z + segmentLength;
    }
    // The first segment lies behind the start.
    mapLength = mCycleMapFillLength + mMapSegmentBuffer.front().length;
}

void GameWorldMap::LoadElements(const LevelData& level) {
    for (const LevelData& entry : level.List("MapElements")) {
        const Ref<MapElement> element = InstantiateEntry(entry, mapElementsNode()).Get<MapElement>();
        if (!element) entry.Fail("path", "names a template that is no map element");
        element->Serialize(entry);
        mMapElements.push_back(element);
        // The nearest finish line counts: one at z 500 gives a length of 501. Without any, length
        // keeps the largest float and progress stays near 0.
        if (element->type() == MapElementType::Terminal)
            length = std::min(length, element->GetNode().Position().z + kPastTheLine);
        // Scaled in place, once; changing TrapAPRatio later does not reach traps that are already
        // loaded.
        if (const auto trap = element.As<MapElementTrap>()) trap->AP *= TrapAPRatio;
    }
}

Json GameWorldMap::ToJson() {
    Json segments = Json::array();
    // Written from the nodes and not from the loaded document, so segments added or moved since
    // are saved. They keep the order of the children, which LoadSegments relies on.
    for (const Node& segment : mapSegmentsNode().Children())
        segments.push_back({{"path", segment.Name()},
                            {"posZ", ToInt(segment.LocalPosition().z)},
                            {"length", GameWorldUtils::CalcMapSegmentLength(segment)}});

    std::vector<Ref<MapElement>> found = mapElementsNode().GetAllInChildren<MapElement>();
    // ActivateElementAhead only looks at the next element in file order, so the file has to be
    // sorted by z: an element at 300 listed before one at 100 would hold it back. Then x and y
    // settle ties, which keeps the output repeatable.
    std::ranges::stable_sort(found, {}, [](const MapElement& element) {
        const Vec3 at = element.GetNode().LocalPosition();
        return std::tuple(at.z, at.x, at.y);
    });
    Json elements = Json::array();
    for (const MapElement& element : found)
        if (!element.NotToJson) elements.push_back(element.ToJson());

    return {{"MapSegments", std::move(segments)}, {"MapElements", std::move(elements)}};
}

}  // namespace world
