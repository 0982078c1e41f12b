/*
 * Pins down the conventions that the rest of the engine relies on for rotations, text parsing and
 * formatting, and random ranges.
 */
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Z takes right to up, x takes up to forward, and y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(LookRotation({1, 1, 0}) * kForward, IsNear(Normalized(Vec3(1, 1, 0)), 1e-5f));
    // A zero direction has no rotation of its own, so the third argument is returned.
    EXPECT_EQ(LookRotation(kZero, kUp, Euler(1, 2, 3)), Euler(1, 2, 3));
}

TEST(Rotations, ReadBackWithinOneTurnEvenStraightUp) {
    EXPECT_THAT(ToEuler(Euler(-10, -90, 20)), IsNear(Vec3(350, 270, 20), 1e-3f));
    EXPECT_THAT(ToEuler(Euler(0, 180, 0)), IsNear(Vec3(0, 180, 0), 1e-3f));
    // At 90 degrees up or down, y and z turn about the same axis and many triples mean one
    // rotation, so rotations are compared instead of angles.
    for (const Vec3 angles : {Vec3(90, 30, 10), Vec3(-90, 30, 10), Vec3(120, 200, 300)})
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1f);
}

TEST(Texts, ParseStrictlySplitWhollyAndRoundHalvesAway) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "99999999999", "+-1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
    EXPECT_THAT(Split(",a,,", ","), testing::ElementsAre("", "a", "", ""));
    // The last pair also shows that a value rounded to zero loses its minus sign.
    for (auto [value, text] : {std::pair{2.5, "3"}, {-2.5, "-3"}, {-0.2, "0"}}) EXPECT_EQ(Fixed(value), text);
    // Inserted text is not scanned again, so the argument "{0}" stays as it is, as do placeholders
    // without an argument.
    EXPECT_EQ(Format("{1} of {0} {2} {x}", 9, "{0}"), "{0} of 9 {2} {x}");
}

TEST(RandomRanges, LeaveOutTheTopAndRepeatForASeed) {
    RandomSource first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
