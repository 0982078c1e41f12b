#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/node.h"

namespace engine {

/// A fresh engine on the real assets, with its own data folder and a set clock. A logged error fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// That much real time.
    void RunFor(float seconds);
    /// Returns whether `done` came true within that much real time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);
    /// Quits and starts again on the same data folder, with `mSettings` as they are now.
    void Restart();

    /// Instantiates a template written in the test, as "Test/Inline".
    static Node& Build(std::string json, Ref<Node> parent = nullptr);
    /// The errors logged so far, one a line. Taking them means that they were expected.
    std::string TakeErrors();

    TempFolder mDataDir;
    EngineSettings mSettings;
    float mFrameRate = 60;
    LogCapture mErrors;
    std::optional<Engine> mEngine;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Length(arg - expected) <= tolerance;
}

}  // namespace engine

namespace glm {

template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
