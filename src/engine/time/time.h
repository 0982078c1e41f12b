#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace engine {

/// Game time follows the time scale, and stands still at 0. Real time does not.
enum class Clock { Game, Real };

/// Both clocks, in seconds. They move once a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// The length of this frame; during a physics step, game time gives the step's.
    static float Delta(Clock clock = Clock::Game) {
        const Time& time = Service<Time>();
        return clock == Clock::Real ? time.mRealDelta : time.mInFixedStep ? kFixedStep : time.mDelta;
    }
    static float RealDelta() { return Delta(Clock::Real); }
    /// Since the engine started.
    static double Now(Clock clock = Clock::Game) {
        return clock == Clock::Real ? Service<Time>().mRealNow : Service<Time>().mNow;
    }
    static double RealNow() { return Now(Clock::Real); }
    static int64_t FrameCount() { return Service<Time>().mFrameCount; }

    static float Scale() { return Service<Time>().mScale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { Service<Time>().mScale = scale > 0 ? scale : 0; }

    /// How far the frame lies past the last physics step, as a share of one step.
    static float FixedStepShare() { return static_cast<float>(Service<Time>().mUnstepped) / kFixedStep; }

private:
    friend class Engine;
    void BeginFrame(float realDelta);
    /// Enters the next physics step when one is due; otherwise leaves the steps and returns false.
    bool NextFixedStep();

    double mNow = 0;
    double mRealNow = 0;
    double mUnstepped = 0;
    float mDelta = 0;
    float mRealDelta = 0;
    float mScale = 1;
    int64_t mFrameCount = 0;
    bool mInFixedStep = false;
};

/// Frame lengths are floats, so eighteen sixtieths may fall short of 0.3 s by this much and still count.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
