/*
 * Runs an engine for tests at a fixed frame step and fails a test that leaves errors it has not
 * taken.
 */
#include "support/engine_test.h"

#include "engine/base/strings.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"

namespace engine {

EngineTest::EngineTest() : mSettings{.dataDir = mDataDir.Path(), .now = ParseDateTime("2024-01-01T12:00:00")} {
    RegisterComponents();
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so errors from its shutdown are caught as well.
    mEngine.reset();
    EXPECT_EQ(TakeErrors(), "");
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) mEngine->Frame(1 / mFrameRate);
}

void EngineTest::RunFor(float seconds) {
    Frames(static_cast<int>(std::lround(seconds * mFrameRate)));
}

// Checks done before each frame and once more at the end; false means the time ran out.
bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (long left = std::lround(seconds * mFrameRate); left > 0 && !done(); --left) Frames();
    return done();
}

void EngineTest::Restart() {
    mEngine.emplace(mSettings);
}

Node& EngineTest::Build(std::string json, Ref<Node> parent) {
    // Each call reuses the same name, so the node is made at once.
    Resources::Provide("Test/Inline", "json", std::move(json));
    return Instantiate("Test/Inline", parent);
}

std::string EngineTest::TakeErrors() {
    return Join(mErrors.Take(), "\n");
}

}  // namespace engine
