#pragma once

#include <chrono>
#include <vector>

#include "engine/base/json.h"
#include "engine/render/draw_stats.h"

namespace playtest {

/// Runs on the machine's own clock, from its construction.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - mStart).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point mStart = Clock::now();
};

/// What a run of frames cost.
class FrameStats {
public:
    void AddFrame(double updateMs, double frameMs);
    void AddDrawing(const engine::DrawStats& drawn);

    /// The answer to `stats`, with the node count and the memory as they are now.
    engine::Json Report() const;

private:
    Stopwatch mWallTime;
    std::vector<double> mUpdateMs, mFrameMs;
    int mMostDrawCalls = 0;
    int mMostTriangles = 0;
};

}  // namespace playtest
