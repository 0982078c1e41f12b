#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A small, fast generator (PCG32) that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1);

    uint32_t Next();
    /// In [0, 1).
    float Value();
    /// Leaves out `high`; gives `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    Vec3 OnUnitSphere();

private:
    uint64_t mState = 0;
};

/// The game's one seeded source. What is only for show, such as particles, keeps a `RandomSource` of its own, so that
/// a change of art does not change a run.
class Random {
public:
    static RandomSource& Source();
    static float Value() { return Source().Value(); }
    static int Range(int low, int high) { return Source().Range(low, high); }
    static float Range(float low, float high) { return Source().Range(low, high); }
};

}  // namespace engine
