#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "playtest/driver/driver.h"

/// The whole game under random fingers (docs/playtest.md).
namespace monkey {

using namespace app;

/// How an episode begins.
enum class Start {
    fresh,  ///< a first launch
    late,   ///< many levels won, the garage full, and often a challenge under way
};

constexpr auto EnumNames(Start) {
    return NameList("fresh", "late");
}

/// What an episode is, all drawn from its seed.
struct Plan {
    uint64_t seed = 1;
    Start start = Start::fresh;
    int fps = 60;
    Vec2i size{540, 960};
    std::string language = "English";  ///< the system's
    float seconds = 600;               ///< of the monkey's own play, before the way back to a run
    DateTime now;                      ///< the calendar clock at the first launch
    bool trace = false;                ///< print every action as it is done
    /// Over the phone's own bridge, whose Java the monkey makes fail for a while now and then.
    bool phone = false;
};

/// How an episode went. `fault` is empty when it went well.
struct Outcome {
    std::string fault;
    double seconds = 0;  ///< simulated, over every launch of the app
    int actions = 0;
    int launches = 0;
    std::string finalRun;  ///< how the closing run went: "won", "lost" or "started"
    int javaFaults = 0;    ///< planted
    /// Over every launch: each Java method that the game called, and how many of those calls a planted fault failed.
    std::map<std::string, playtest::Phone::Tally> java;
};

/// Draws an episode's plan from the seed. Unless told, even episodes start fresh and odd ones late.
Plan PlanFor(uint64_t seed, int episode, float seconds, std::optional<Start> start);

/// One install of the game, played at random for the plan's seconds; then driven back to the home screen, where the
/// bot starts a run. Any error logged, any error raised out of the game, and any failure to get back fails it.
class Monkey {
public:
    explicit Monkey(const Plan& plan);
    ~Monkey();

    Outcome Run();
    /// The most recent actions, oldest first, for the report of a failure; also printed when the process dies.
    static const std::deque<std::string>& Trail();

private:
    void Launch();
    void MakeLate();
    void Act();
    void TapButton();
    void TapPoint();
    void DoubleTap();
    void Drag();
    void Hold();
    void ChangeAds();
    /// One Java method, or every one, fails for a while; or the next calls of one that the game calls fail.
    void BreakJava();
    /// The next so many calls of a method fail, whenever the game makes them.
    void FaultJavaNext(const std::string& method, int calls);
    void TallyJava();
    void MendJavaWhenDue();
    void LoseFocus();
    void PlayABit();
    void Relaunch();
    /// The player opens the app again some time later, or has set the clock back.
    void PassTime();

    void GoBackToARun();
    bool AtHome();
    void Check();
    void Note(std::string action);
    Vec2 RandomPixel();
    Vec2 Within(const Rect& rect);
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(mRandom); }
    int UniformInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(mRandom); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(mRandom); }

    Plan mPlan;
    std::mt19937_64 mRandom;
    engine::TempFolder mDataDir;
    std::optional<playtest::Driver> mDriver;
    Outcome mOutcome;
    double mEarlierSeconds = 0;  // of the launches before this one
    uint64_t mLaunchSeed = 0;
    DateTime mNow;                       // the calendar clock at the next launch
    std::optional<double> mJavaMendsAt;  // real seconds of this launch
    /// The calls still to fail of the faults that `FaultJavaNext` planted, carried over to the next launch.
    std::map<std::string, int> mJavaFaultsAhead;
};

}  // namespace monkey
