#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "components.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "playtest/scripted_application.h"

namespace fuzz {

Game& Game::Get(bool withApplication) {
    static Game& game = *new Game(withApplication);
    return game;
}

Game::Game(bool withApplication) : mWithApplication(withApplication) {
    // Each input's errors are expected; printing them would only slow the run down.
    engine::Log::SetLevel(engine::LogLevel::Error);
    RegisterAllComponents();
    engine::RegisterComponent<playtest::ScriptedApplication>("GameApplication");
    Restart();
    // The engine must end before the statics that its teardown reaches, among them the one that the first node
    // makes: so that one is made now, and the engine's end is registered after it.
    engine::Node::Create("").DestroyNow();
    std::atexit([] { Get(false).mEngine.reset(); });
}

void Game::Restart() {
    mEngine.reset();
    mEngine.emplace(engine::EngineSettings{.dataDir = DataDir(), .now = engine::ParseDateTime("2024-01-01T12:00:00")});
    if (mWithApplication) engine::Node::Create("Application").Add<playtest::ScriptedApplication>();
}

void Game::Settle() {
    if (mWithApplication && !engine::Scenes::FindActive(app::VexaApplication::kNodeName)) Restart();
}

void Game::Frames(int count) {
    for (int i = 0; i < count; ++i) mEngine->Frame(1.f / 60);
}

void Broken(std::string_view promise, std::string_view detail) {
    std::fprintf(stderr, "\n*** %.*s\n%.*s\n", static_cast<int>(promise.size()), promise.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz
