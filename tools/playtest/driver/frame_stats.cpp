/*
 * Gathers the time of each frame and the peak drawing load, and turns them into a JSON report.
 * Samples pile up until the owner replaces the object, which also restarts the wall clock; node
 * count and memory are read afresh for each report.
 */
#include "playtest/driver/frame_stats.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"

namespace playtest {
namespace {

using namespace engine;

double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

Json Spread(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](size_t percent) {
        // The nearest rank, rounded up: of 10 samples, 50 gives (500 + 99) / 100 - 1 = index 4 and
        // 99 gives index 9, the largest. No samples give 0.
        return samples.empty() ? 0 : ToThousandths(samples[(samples.size() * percent + 99) / 100 - 1]);
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

int CountNodes() {
    int count = -1;  // The root is no object of the scene.
    Scenes::Root().Walk([&](const Node&) { ++count; });
    return count;
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    // The second field is the resident set in pages; if the read fails, the result stays 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameStats::AddFrame(double updateMs, double frameMs) {
    mUpdateMs.push_back(updateMs);
    mFrameMs.push_back(frameMs);
}

void FrameStats::AddDrawing(const DrawStats& drawn) {
    mMostDrawCalls = std::max(mMostDrawCalls, drawn.drawCalls);
    mMostTriangles = std::max(mMostTriangles, drawn.triangles);
}

Json FrameStats::Report() const {
    return {{"frames", mFrameMs.size()},   {"wallSeconds", ToThousandths(mWallTime.Milliseconds() / 1000)},
            {"frameMs", Spread(mFrameMs)}, {"updateMs", Spread(mUpdateMs)},
            {"drawCalls", mMostDrawCalls}, {"triangles", mMostTriangles},
            {"objects", CountNodes()},     {"rssMb", ToThousandths(ResidentMegabytes())}};
}

}  // namespace playtest
