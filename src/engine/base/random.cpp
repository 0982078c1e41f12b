/*
 * Every result here comes from one 64-bit state that each draw moves on once, so the number and
 * order of calls decide all later values.
 */
#include "engine/base/random.h"

#include <bit>

#include "engine/base/service.h"

namespace engine {

RandomSource::RandomSource(uint64_t seed) {
    Next();
    mState += seed;
    Next();
}

uint32_t RandomSource::Next() {
    const uint64_t old = mState;
    mState = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U), static_cast<int>(old >> 59U));
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> 8U) * 0x1p-24f;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    // The top half of the product scales the draw to the span: span 6 with draw 0x80000000 gives
    // low + 3.
    return static_cast<int>(low + static_cast<int64_t>((span * Next()) >> 32U));
}

Vec3 RandomSource::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float turn = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

RandomSource& Random::Source() {
    return Service<RandomSource>();
}

}  // namespace engine
