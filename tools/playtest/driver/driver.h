#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/temp_folder.h"
#include "playtest/driver/frame_stats.h"
#include "playtest/driver/phone.h"
#include "playtest/scripted_application.h"

namespace engine {
class Offscreen;
}

/// The real game, played by a program (docs/playtest.md).
namespace playtest {

struct Options {
    std::filesystem::path dataDir;  ///< empty: a fresh temporary folder
    uint64_t seed = 1;
    std::string language = "English";
    Vec2i size{540, 960};
    int fps = 60;
    DateTime now = *ParseDateTime("2024-01-01T12:00:00");
    std::optional<std::string> remote;  ///< the answer to the remote-parameter request
    bool draw = false;                  ///< draw every frame, and wait for the GPU
    /// Over the phone's own bridge, in a Java machine with stand-ins for the phone's classes (phone.h).
    bool phone = false;
    /// Where every write of the store that reaches the disk is also kept, as 1.json, 2.json and so on; empty: nowhere.
    std::filesystem::path keepSaves;
    /// The process ends itself by SIGKILL once its write of the store with this number (from 1) is on the disk, or in
    /// the middle of it: the store before it kept aside and half of the new text in the draft, not yet renamed.
    std::optional<int> killAfterSave, killInSave;
};

/// Runs the game on a simulated clock, as fast as the machine allows and without a display. The engine runs from the
/// start, so that the store can be filled; the app starts at `Boot`. What cannot be done raises an error.
/// Seconds are real time; pixels count from the bottom left.
class Driver : public Referable {
public:
    using Ads = PlatformScript::Ads;
    static constexpr float kUsualPatience = 30;  ///< seconds

    explicit Driver(Options options = {});
    ~Driver() override;

    /// Starts the app without running a frame. Harmless twice.
    void Launch();
    /// Launches, and runs until the home screen is up, the app waits for the player, or it has quit.
    void Boot();
    /// Ends the game as closing its window does. Only `Errors` may be asked afterwards.
    void Quit() { mEngine.reset(); }
    /// The app has asked to end; from then on no frame runs.
    bool HasQuit() const { return !mEngine || mEngine->QuitRequested(); }

    void Frame();
    void Wait(float seconds);
    /// Returns whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, float seconds = kUsualPatience);
    /// Runs until the node is visible.
    Node& Until(std::string_view path, float seconds = kUsualPatience);

    // ---- The player. Each of these runs one frame, and a tap two. ----

    /// At the node's centre, through the real hit test.
    void Tap(std::string_view path);
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up();
    void Back();
    void Focus(bool focused);

    /// An advert's result comes that many seconds later, or inside the call.
    void SetAds(Ads mode, float seconds = 0);

    /// Under `phone`, the named Java methods, or every one when none is named, throw from now on; `HealJava` ends it.
    /// The boundary's own lines of a call that such a fault failed are not among `Errors`; any other error that it
    /// leads to is. A method that neither stand-in class has raises an error, and nothing is planted.
    void FaultJava(const std::vector<std::string>& methods);
    /// Under `phone`, the next `calls` calls of the method throw as `FaultJava` has them, whenever they come;
    /// `HealJava` leaves them.
    void FaultJavaNext(std::string_view method, int calls = 1);
    /// Under `phone`, of those, the calls still to fail, by method.
    std::map<std::string, int> JavaFaultsAhead();
    void HealJava();
    /// Under `phone`, the stand-ins' method answers `text` from now on (Phone::Answer), even before `Boot`.
    void AnswerJava(std::string_view method, std::string_view text);
    /// Under `phone`, the calls that reached the stand-ins since the last time, as in "ShowBanner(true, 'Banner')".
    std::vector<std::string> TakeJavaCalls();
    /// Under `phone`, each method called since the last time, and how many of those calls a planted fault failed.
    std::map<std::string, Phone::Tally> TakeJavaTally();

    // ---- Looking. See also node_query.h and game_state.h. ----

    /// Each since it was last asked; under `phone`, those that reached Java.
    std::vector<AnalyticsEvent> TakeEvents();
    std::vector<std::string> TakeSounds() { return std::exchange(mSounds, {}); }
    FrameStats TakeStats() { return std::exchange(mStats, {}); }
    /// The errors logged so far, but the boundary's own lines of a call that a fault of `FaultJava` failed.
    LogCapture& Errors() { return mErrors; }
    /// The writes of the store that have reached the disk so far. With the same store, options and commands, a run
    /// makes the same writes in the same order.
    int Saves() const { return mSaves; }
    /// Draws the present frame into a PNG.
    void Shot(const std::filesystem::path& file);

private:
    Offscreen& Display();
    void RequirePhone() const;
    void WatchSaves();

    Options mOptions;
    TempFolder mTempFolder;
    LogCapture mErrors;
    std::unique_ptr<Offscreen> mDisplay;
    std::optional<Phone> mPhone;
    std::vector<std::string> mSounds;
    FrameStats mStats;
    int mSaves = 0;
    bool mLaunched = false;
    std::optional<Engine> mEngine;
};

}  // namespace playtest
