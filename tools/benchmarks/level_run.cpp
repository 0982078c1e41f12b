// One level of the real game, played by the bot from launch to the results, with what it cost. `tools/benchmark` runs
// it once a level, each in a process of its own, so that the launch and the memory are that level's alone.

#include "level_run.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/boot/loading_scene.h"
#include "app/state/game_manager.h"
#include "battle/scene/game_scene.h"
#include "core/sound/sample_sound_2d.h"
#include "core/ui/popup_panel.h"
#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"
#include "playtest/driver/bot/bot.h"
#include "playtest/driver/driver.h"
#include "world/map/game_world_map.h"

namespace benchmarks {
namespace {

using namespace playtest;
using namespace battle;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kExplosionSound = "9020";  // a car blowing up
constexpr int kHitchFramesBefore = 1, kHitchFramesAfter = 3;
constexpr float kPopupSeconds = 3;  // after the run, for the results to come in

double Milliseconds(Clock::duration taken) {
    return std::chrono::duration<double, std::milli>(taken).count();
}

/// Seconds since the process began, to the kernel's tick.
double SecondsSinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may hold blanks, so count the fields from the parenthesis that closes it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;  // field 22 is the start time
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Stamps the start of every frame's updates, and notes the frame of each first: the first car to blow up, the first
/// wave brought in by a kill, and the first popup to open. A frame's time is from its stamp to the next, so it holds
/// the drawing and whatever the bot did between the two.
class Probe : public Component {
public:
    struct Moments {
        std::optional<size_t> explosion, wave, popup;
    };

    void Watch() {
        mWatching = true;
        const Ref<GameScene> scene = GameScene::Current();
        mFirstWave = scene ? scene->Map().CurrentAIWave : 0;
        mPopupsAtFirst = *PopPanelShowCount::count;
    }
    const std::vector<Clock::time_point>& Stamps() const { return mStamps; }
    const Moments& Firsts() const { return mFirsts; }

private:
    void OnCreate() override {
        core::SampleSound2D::OnPlayed->Add(*this, [this](std::string_view key) {
            if (mWatching && key == kExplosionSound) Note(mFirsts.explosion);
        });
    }
    void OnUpdate() override {
        mStamps.push_back(Clock::now());
        if (!mWatching) return;
        if (const Ref<GameScene> scene = GameScene::Current(); scene && scene->Map().CurrentAIWave > mFirstWave)
            Note(mFirsts.wave);
        if (*PopPanelShowCount::count > mPopupsAtFirst) Note(mFirsts.popup);
    }
    void Note(std::optional<size_t>& first) const {
        if (!first) first = mStamps.empty() ? 0 : mStamps.size() - 1;
    }

    std::vector<Clock::time_point> mStamps;
    Moments mFirsts;
    int mFirstWave = 0, mPopupsAtFirst = 0;
    bool mWatching = false;
};

/// The slowest frame about that moment, or null when it never came.
Json SlowestAround(const std::vector<Clock::time_point>& stamps, std::optional<size_t> frame) {
    if (!frame) return {};
    double slowest = 0;
    const size_t first = *frame >= kHitchFramesBefore ? *frame - kHitchFramesBefore : 0;
    for (size_t i = first; i <= *frame + kHitchFramesAfter && i + 1 < stamps.size(); ++i)
        slowest = std::max(slowest, Milliseconds(stamps[i + 1] - stamps[i]));
    return std::round(slowest * 1000) / 1000;
}

/// What the tours of the screens store, so that no lesson or offer stands in the bot's way.
void Prepare(int level) {
    for (const char* lesson : {"Tutorial_LR1", "Tutorial_T1", "Tutorial_Trap", "guide_challenge"})
        PrefsStore::SetInt(lesson, 1);
    PrefsStore::SetInt("LastWeaponTrialPopLevelIndex", 999);
    PrefsStore::SetInt("LevelIndex", level);
}

}  // namespace

int RunLevel(int level, bool draw, bool hold) {
    Json report{{"level", level}, {"draw", draw}, {"player", hold ? "holds still" : "bot"}};
    const Clock::time_point launched = Clock::now();
    const double beforeMain = SecondsSinceExec();
    Driver driver({.draw = draw});
    Prepare(level);
    driver.SetAds(Driver::Ads::None);

    Node& probeNode = Node::Create("BenchmarkProbe");
    probeNode.KeepAcrossLoads();
    Probe& probe = probeNode.Add<Probe>();

    // The boot, a frame at a time: the first frame, and the frame that brings the level in.
    driver.Launch();
    driver.Frame();
    report["firstFrameMs"] = std::round((beforeMain * 1000 + Milliseconds(Clock::now() - launched)) * 10) / 10;
    double levelLoadMs = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const bool before = Scenes::Current() == app::kGameScene;
        const Clock::time_point start = Clock::now();
        driver.Frame();
        if (!before && Scenes::Current() == app::kGameScene) levelLoadMs = Milliseconds(Clock::now() - start);
        if (Scenes::Current() == app::kGameScene && !*app::LoadingScene::Loading) break;
    }
    if (!GameScene::Current()) throw Error("level {} did not come up", level);
    driver.Boot();
    report["levelLoadMs"] = std::round(levelLoadMs * 10) / 10;
    report["map"] = app::GameManager::getInstance().GetLevelInfoTemplateCur()->JsonName;

    Bot bot(driver);
    bot.Uncover();
    driver.TakeStats();
    probe.Watch();
    const size_t playStart = probe.Stamps().size();
    const Clock::time_point playStarted = Clock::now();
    const Bot::Outcome outcome = hold ? bot.HoldStill() : bot.Play();
    const double playWallSeconds = std::chrono::duration<double>(Clock::now() - playStarted).count();
    const Json stats = driver.TakeStats().Report();
    driver.Wait(kPopupSeconds);

    const std::vector<Clock::time_point>& stamps = probe.Stamps();
    report["result"] = EnumNames(outcome.result)[static_cast<size_t>(outcome.result)];
    report["seconds"] = outcome.seconds;
    report["speed"] = std::round(outcome.seconds / playWallSeconds * 10) / 10;
    report["stats"] = stats;
    report["hitchMs"] = {{"explosion", SlowestAround(stamps, probe.Firsts().explosion)},
                         {"wave", SlowestAround(stamps, probe.Firsts().wave)},
                         {"popup", SlowestAround(stamps, probe.Firsts().popup)}};
    report["playFrames"] = stamps.size() - playStart;
    driver.Quit();
    report["errors"] = driver.Errors().Lines().size();
    std::cout << report.dump() << "\n";
    return driver.Errors().Lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace benchmarks
