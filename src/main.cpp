/*
 * Turns the command line into Options and plays the game with them. Play settles the window first,
 * because the engine is built with its pixel size, then loads the chosen scene and runs the loop.
 * An exception from any of these steps reaches the handler around main, which prints its message
 * to stderr and returns 1.
 */
#include <CLI/CLI.hpp>

#include "app/boot/game_application.h"
#include "components.h"
#include "engine/platform/desktop.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "vehicles/debug/gui_parameters.h"
#include "world/editor/editor_scene.h"

namespace {

constexpr char kName[] = "Wrecklane";
constexpr engine::Vec2i kDeveloperWindow{1280, 800};

struct Options {
    std::string dataDir, language, size;
    // A view owns no text, so it may only be given names that outlive the options, such as the
    // scene constants.
    std::string_view scene = app::kBootScene;
};

void Play(const Options& options) {
    using namespace engine;
    WindowSettings windowSettings{.title = kName};
    // The later assignment wins: a scene other than the boot scene gets the developer window,
    // unless a size was asked for.
    if (options.scene != app::kBootScene) windowSettings.size = kDeveloperWindow;
    if (!options.size.empty()) windowSettings.size = Screen::ParseSize(options.size);
    const Window window(windowSettings);

    RegisterAllComponents();
    // An empty option means it was not given, and the default is worked out here instead.
    Engine game({.dataDir = options.dataDir.empty() ? UserDataDir(kName) : std::filesystem::path(options.dataDir),
                 .seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
                 .screenSize = window.PixelSize(),
                 .language = options.language.empty() ? SystemLanguage() : options.language});
    Scenes::Load(std::string(options.scene));
    RunInWindow(game, window);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App arguments("Wrecklane. Hold the mouse button to drive, drag to steer, tap to fire; Escape goes back.");
    arguments.set_version_flag("--version", fmt::format("{} {}", kName, WRECKLANE_VERSION));
    arguments.add_option("--data-dir", options.dataDir, "Where progress is saved (default: your user data folder)");
    arguments.add_option("--language", options.language,
                         "English, ChineseSimplified, ChineseTraditional, Japanese or Korean (default: the system's)");
    arguments.add_option("--size", options.size, "The window's size, as WxH (default: 540x960, or what fits)");
    arguments.add_flag_callback("--editor", [&] { options.scene = world::kEditorScene; }, "Open the map editor");
    arguments.add_flag_callback(
        "--tuning", [&] { options.scene = vehicles::kTuningScene; }, "Open the suspension tuning scene");
    // The macro returns from main by itself on a parse error, and also for help and version, so no
    // window opens then.
    CLI11_PARSE(arguments, argc, argv);
    Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
