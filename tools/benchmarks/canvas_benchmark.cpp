/*
 * Measures the UI on a canvas of fifty labelled buttons: a frame in which nothing changes, a hit
 * test and the building of the draw list. These three share OnBusyCanvas, which makes the engine
 * and canvas once and repeats only the work it is given. The glyph benchmark stands apart and
 * starts a new engine in each round.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

/// More than any screen of the game shows: five rows of ten labelled buttons.
void BuildBusyCanvas() {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    for (int row = 0; row < 5; ++row) {
        Node& line = Node::Create("Row", canvas);
        line.Add<HorizontalLayout>().Frame().SetAnchoredY(100.f * static_cast<float>(row));
        for (int column = 0; column < 10; ++column) {
            Image& button = Node::Create("Button", line).Add<Image>();
            // Gives the hit test fifty images to consider.
            button.takesHits = true;
            button.Frame().SetSize({70, 70});
            Text& label = Node::Create("Label", button.GetNode()).Add<Text>();
            label.Frame().Stretch();
            label.style.outline = 3;
            label.SetText("1,250");
        }
    }
}

template <class Work>
void OnBusyCanvas(benchmark::State& state, Work work) {
    Engine engine({});
    BuildBusyCanvas();
    // One frame runs before the timing starts, so the first-time work on the new canvas is not
    // counted.
    engine.Frame(0);
    for ([[maybe_unused]] auto round : state) work(engine);
}

void CanvasIdleFrame(benchmark::State& state) {
    OnBusyCanvas(state, [](Engine& engine) { engine.Frame(1.f / 60); });
}

void CanvasHitTest(benchmark::State& state) {
    OnBusyCanvas(state, [](Engine&) { benchmark::DoNotOptimize(HitTest({270, 480})); });
}

void CanvasBatching(benchmark::State& state) {
    // The same list is rebuilt in each round and outlives the engine made inside OnBusyCanvas.
    CanvasDrawList list;
    OnBusyCanvas(state, [&](Engine&) { list.Build(); });
}

/// With the opening of both fonts.
void CanvasFirstHundredIdeographs(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // A new engine in each round keeps glyphs of the last round from being reused; its own
        // start and end are timed too.
        const Engine engine({});
        for (char32_t character = U'车'; character < U'车' + 100; ++character)
            Service<GlyphAtlas>().Picture(Service<Fonts>().Find(character, FontWeight::Body), 28);
    }
}

BENCHMARK(CanvasIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasBatching)->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, unlike the others, since a round includes a whole engine start.
BENCHMARK(CanvasFirstHundredIdeographs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
