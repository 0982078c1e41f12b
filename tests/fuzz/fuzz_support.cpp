#include "fuzz_support.h"

#include <sanitizer/common_interface_defs.h>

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

Game& Game::ForInput(int restartEvery) {
    Game& game = Get(true);
    if (++game.mInputs % restartEvery == 0) game.Restart();
    game.Settle();
    return game;
}

void Game::Settle() {
    if (mWithApplication && !engine::Scenes::FindActive(app::VexaApplication::kNodeName)) Restart();
}

void Game::Frames(int count) {
    for (int i = 0; i < count; ++i) mEngine->Frame(1.f / 60);
}

void Broken(std::string_view promise, std::string_view detail) {
    // A run closes the standard error off, to quiet the game; the sanitizers' own output still reaches its log.
    std::string line = fmt::format("*** broken: {}: ", promise);
    for (const char letter : detail.substr(0, 400))
        line += letter == '\0' ? std::string("\\0") : std::string(1, letter);
    __sanitizer_report_error_summary(line.c_str());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

}  // namespace fuzz
