// What it costs to draw a busy moment of a battle, until the picture is finished.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

// One simulated step. At kSpeed the pack moves 29 / 60, or about 0.48 units, in each.
constexpr float kFrame = 1.f / 60;
constexpr float kSpeed = 29;
constexpr std::string_view kLevel = "Levels/L07";  // a Meadow road
constexpr std::array kRivals{"Jalopy", "Bruiser", "Shark", "Ironclad"};
// With the Buggy of the rig this makes the ten cars.
constexpr int kRivalCount = 9;

// Everything that travels together hangs below one node, so moving that node carries the camera,
// the player's car and its effects along. The camera sits 14 above and 17 behind the node's origin
// and sees 160 units far. The rivals are added below the same node later.
constexpr char kRig[] = R"({
  "components": {"Environment": {"skybox": "Entities/Map/Skybox/Meadow", "curve": [0, 0.0015]}},
  "children": [
    {"position": [0, 14, -17], "rotation": [26, 0, 0], "components": {"Camera": {"far": 160}}},
    {"template": "Entities/Car/Buggy"},
    {"template": "Effect/ITO/ExhaustDrive", "position": [0, 0.7, -2]},
    {"template": "Effect/ITO/TireMeadow", "position": [-1.1, 0.5, -1.4]},
    {"template": "Effect/ITO/TireMeadow", "position": [1.1, 0.5, -1.4]}]})";

// Five images and two texts. The bar's fill is 10 units smaller than its back both ways, which
// leaves a border of 5 all round.
constexpr char kHud[] = R"({"components": {"Canvas": {}}, "children": [
  {"components": {"RectTransform": {"position": [0, 520], "size": [440, 44]}, "Image": {"sprite": "Game/bar_back"}}},
  {"components": {"RectTransform": {"position": [0, 520], "size": [430, 34]},
                  "Image": {"sprite": "Game/bar_fill", "fill": "FromLeft", "fillAmount": 0.6}}},
  {"components": {"RectTransform": {"position": [0, 590], "size": [400, 70]},
                  "Text": {"text": "Level 12", "size": 52, "outline": 4}}},
  {"components": {"RectTransform": {"position": [-320, 540], "size": [100, 100]}, "Image": {"sprite": "Game/round_plain"}}},
  {"components": {"RectTransform": {"position": [300, 600], "size": [150, 56]}, "Image": {"sprite": "Game/pill"}}},
  {"components": {"RectTransform": {"position": [300, 600], "size": [150, 56]}, "Text": {"text": "1.25k", "outline": 3}}},
  {"components": {"RectTransform": {"position": [250, -480], "size": [200, 200]}, "Image": {"sprite": "Game/round_special"}}}
]})";

// Both layouts pass through the same resource name, so each has to be instantiated before the next
// is provided.
Node& Build(const char* json) {
    Resources::Provide("Benchmark/Inline", "json", json);
    return Instantiate("Benchmark/Inline");
}

/// The first segments of a real level, with its shadow map.
void LayRoad() {
    constexpr size_t kSegmentsLaid = 12;
    const Json& level = *Resources::LoadJson(kLevel);
    const Json& segments = level.at("MapSegments");
    // A level with fewer segments is laid whole.
    for (size_t i = 0; i < std::min(kSegmentsLaid, segments.size()); ++i)
        Instantiate(segments[i].at("path").get<std::string>())
            .SetPosition(kForward * segments[i].at("posZ").get<float>());
    const Json& shadows = level.at("ShadowMap");
    // The shadow map goes into the global shader values together with its width, height and
    // offset, which come from the same level entry and have to match the texture.
    ShaderValues& globals = RenderSettings::Get().globals;
    globals.SetTexture(kShadowMap, Resources::Load<Texture>(shadows.at("path").get<std::string>()));
    globals.SetFloat(kShadowMapWidth, shadows.at("width").get<float>());
    globals.SetFloat(kShadowMapHeight, shadows.at("height").get<float>());
    globals.SetFloat(kShadowMapOffset, shadows.at("offset").get<float>());
}

/// The time is the mean over 230 units of the road; the counters give the median frame and the fullest one.
void RoadTenCarsAndHud(benchmark::State& state) {
    Engine engine({});
    Offscreen screen;
    LayRoad();
    Build(kHud);
    Node& pack = Build(kRig);
    // The rivals stand in three columns at x -4.5, 0 and 4.5, with z growing by 4 per car from 6
    // to 38. The four templates repeat in turn: the car with i = 4 is a Jalopy again, at x 0 and z
    // 22.
    for (int i = 0; i < kRivalCount; ++i)
        Instantiate(fmt::format("Entities/Car/{}", kRivals[i % kRivals.size()]), pack)
            .SetLocalPosition({(i % 3 - 1) * 4.5f, 0, 6 + i * 4.f});
    // Kinematic bodies are not moved by forces or gravity, so the cars keep their places in the
    // pack while it is shifted by hand.
    for (const Ref<RigidBody>& body : pack.GetAllInChildren<RigidBody>()) body->SetKinematic(true);

    std::vector<double> milliseconds;
    DrawStats most;
    for (auto _ : state) {
        pack.SetPosition(pack.Position() + kForward * (kSpeed * kFrame));
        engine.Frame(kFrame);
        // The clock starts after the engine's frame, which leaves the simulation out, and stops
        // after Wait, so that the time covers the finished picture and not just the handing over
        // of commands.
        const auto start = std::chrono::steady_clock::now();
        const DrawStats stats = screen.Draw();
        screen.Wait();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        milliseconds.push_back(taken.count() * 1000);
        // The whole set of counts is taken from the frame with the most triangles, so draw calls
        // and shadow triangles belong to that frame and are not maxima of their own.
        if (stats.triangles > most.triangles) most = stats;
    }
    std::ranges::sort(milliseconds);
    // With an even number of frames this is the upper of the two middle ones: the 241st of 480.
    state.counters["medianMs"] = milliseconds[milliseconds.size() / 2];
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    state.counters["shadowTriangles"] = most.shadowTriangles;
}
// The count is fixed because the pack drives on without turning back: 480 frames are 8 seconds, or
// 232 units of road. UseManualTime makes the library report the times given to SetIterationTime.
BENCHMARK(RoadTenCarsAndHud)->Iterations(480)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
