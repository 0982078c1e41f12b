#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/time/wall_clock.h"

namespace engine {

/// Everything that the simulation takes from the outside world when it starts.
struct EngineSettings {
    std::filesystem::path assetsDir;  ///< empty: the "assets" folder beside or above the program
    std::filesystem::path dataDir;    ///< where the store and caches live; empty: nothing is written
    uint64_t seed = 1;
    std::optional<DateTime> now;  ///< empty: the device's clock
    Vec2i screenSize{540, 960};
    std::string language = "English";  ///< the system language's name
};

/// The simulation. One exists at a time, and every `Service` lives and dies with it. It never touches GL, the sound
/// card or the window: whoever runs it calls `Frame`, and then draws and mixes what it finds in the scene.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    /// Runs the quit hooks, then destroys the scene and the services.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    const EngineSettings& Settings() const { return mSettings; }

    /// Runs one frame that lasts `realDelta` seconds of real time.
    void Frame(float realDelta);

    bool HasFocus() const { return mFocused; }
    void SetFocus(bool focused);

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }

    /// Frames a second that the window paces itself to.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int rate) { mTargetFrameRate = rate; }

private:
    EngineSettings mSettings;
    int mTargetFrameRate = 60;
    bool mFocused = true;
    bool mQuitRequested = false;
};

/// Lets templates name the engine's components.
void RegisterComponents();

}  // namespace engine
