#include "engine/engine.h"

#include <signal.h>

#include <csignal>

#include "engine/animation/animated.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"
#include "engine/time/scheduler.h"
#include "engine/tween/playback.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Engine* sRunning = nullptr;

fs::path FindAssets() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    throw Error("there is no \"assets\" folder beside or above {}", program.string());
}

}  // namespace

Engine::Engine(EngineSettings settings) : mSettings(std::move(settings)) {
    if (sRunning != nullptr) throw Error("an engine is running already");
    if (mSettings.assetsDir.empty()) mSettings.assetsDir = FindAssets();
    sRunning = this;
    // Past a file size limit a write then fails, and the store reports it, rather than the game being ended. A handler
    // that is there already, a Java machine's, does as much, and must stay.
    struct sigaction present{};
    if (sigaction(SIGXFSZ, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
    Resources::AddFolder(mSettings.assetsDir);
    Random::Source() = RandomSource(mSettings.seed);
    Screen::SetSize(mSettings.screenSize);
    if (mSettings.now) WallClock::Set(*mSettings.now);
}

Engine::~Engine() {
    SceneGraph& scene = Service<SceneGraph>();
    scene.NotifyQuit();
    scene.DestroyAll();
    detail::DestroyServices();
    sRunning = nullptr;
}

Engine& Engine::Get() {
    if (sRunning == nullptr) throw Error("no engine is running");
    return *sRunning;
}

void Engine::Frame(float realDelta) {
    Time& time = Service<Time>();
    SceneGraph& scene = Service<SceneGraph>();
    time.BeginFrame(realDelta);

    // Physics steps, each followed by its notices.
    while (time.NextFixedStep()) {
        Physics::BeginStep();
        scene.RunFixedUpdates();
        Physics::Step();
    }
    Physics::Interpolate();

    // Input.
    Canvas::FitAllToScreen();
    Service<Input>().BeginFrame();
    Service<PointerRouter>().Update();

    scene.RunUpdates();

    // Tweens, delayed calls and routines.
    Service<tween::Runner>().Update();
    Service<Scheduler>().Update();

    // Animation.
    Animated::AnimateAll();

    scene.RunLateUpdates();

    // Whatever follows the finished poses.
    ParticleSystem::StepAll();

    scene.DestroyDoomed();
    Service<Scenes>().RunPendingLoads();
    Service<PrefsStore>().Update();
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(mFocused, focused) != focused) Service<SceneGraph>().NotifyFocus(focused);
    if (!focused) PrefsStore::Save();  // A phone may end the app at any moment from here on.
}

}  // namespace engine

#if __has_feature(address_sanitizer)
// The leak check at the end of a sanitized run is told of what others' libraries never free: SDL never shuts D-Bus
// down, in case something else in the process uses it, and a Java machine never frees what it holds. Here, because
// every program that runs the engine links this file, and so every one that can start a Java machine: the tests,
// playtest, the monkey and the benchmarks. Our own leaks are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\n";
}
#endif
