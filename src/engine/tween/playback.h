#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a tween does after each run: start over, run back, or go on from its end by the same change again.
enum class Loop { Restart, Yoyo, Incremental };
constexpr auto EnumNames(Loop) {
    return NameList("Restart", "Yoyo", "Incremental");
}
inline constexpr int kForever = -1;

namespace tween {

/// Where a tween stands.
struct Progress {
    float time;  ///< share of this run, from 0 to 1
    Ease ease;
    int laps;  ///< finished runs of an incremental loop

    /// 0 at the start value and 1 at the end value.
    float Way() const { return static_cast<float>(laps) + Eased(ease, time); }
};
using Apply = std::function<void(Progress)>;
/// Runs when the delay ends: reads the start value, and returns what writes the values from there on.
using Begin = std::function<Apply()>;

/// The state of one tween or sequence. Game code reaches it through `Tween`.
class Playback : public Referable, public std::enable_shared_from_this<Playback> {
public:
    struct Settings {
        std::string id;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        Loop loop = Loop::Restart;
        Clock clock = Clock::Game;
        bool paused = false;
        bool reusable = false;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    Playback(Owner target, float seconds, Begin begin);

    /// With its delay and all its runs; an endless loop counts once.
    float TotalSeconds() const;
    bool IsPlaying() const { return IsAlive() && mTarget && !settings.paused && !mFinished; }

    /// Takes a tween out of the frame's updates and into this sequence.
    void Insert(float start, Playback& step);
    float RunSeconds() const { return mSeconds; }

    /// The new target must not outlive the old.
    void SetTarget(Owner target) { mTarget = target; }
    void Restart();
    void Complete();
    void Kill() { Retire(); }

    Settings settings;

private:
    friend class Runner;
    struct Step {
        float start;
        std::shared_ptr<Playback> playback;
    };
    /// Running backwards tells no callback.
    enum class Direction { Forward, Backward };

    void Advance();
    void Seek(double time, Direction direction);
    void SeekSequence(int run, float time, Direction direction);
    void SeekSteps(float time);
    bool RunsBack(int run) const { return settings.loop == Loop::Yoyo && run % 2 == 1; }

    Owner mTarget;
    float mSeconds;
    Begin mBegin;
    Apply mApply;
    std::vector<Step> mSteps;  // by start
    double mElapsed = 0;
    int64_t mStartFrame;
    int mRun = 0;
    float mStepTime = 0;
    bool mBegun = false;
    bool mFinished = false;
    bool mNested = false;
};

/// Advances every tween once a frame, in the order they were made.
class Runner {
public:
    Playback& Add(Owner target, float seconds, Begin begin);
    void Update();

    /// The tweens outside sequences that have this target, or this id.
    std::vector<Ref<Playback>> Find(const Referable& target) const;
    std::vector<Ref<Playback>> Find(std::string_view id) const;

    /// Shakes are only for show, so they stay out of the game's random source.
    RandomSource& ShakeRandom() { return mShakeRandom; }

private:
    std::vector<Ref<Playback>> Matching(const std::function<bool(const Playback&)>& matches) const;

    std::vector<std::shared_ptr<Playback>> mPlaybacks;
    RandomSource mShakeRandom;
};

}  // namespace tween
}  // namespace engine
