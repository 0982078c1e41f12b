#pragma once

#include <optional>
#include <string_view>

#include "playtest/driver/bot/lookout.h"
#include "playtest/driver/driver.h"

namespace playtest {

/// Plays a run as a good player would. It looks at the scene, and acts on it through the finger alone: it pulls up
/// beside enemies, takes pickups, steers round hazards and holes, lifts off for what it cannot pass, and fires the
/// skill. It declines whatever covers the home screen first.
class Bot {
public:
    enum class Result { won, lost, timeout };
    struct Outcome {
        Result result = Result::timeout;
        float seconds = 0;  ///< of real time
    };
    static constexpr float kUsualPatience = 180;  ///< seconds

    explicit Bot(Driver& driver) : mDriver(driver) {}

    /// Starts the run or goes on with it, until it ends or the seconds have passed. The finger is up afterwards.
    /// Outside the battle scene it raises an error.
    Outcome Play(float seconds = kUsualPatience);
    /// The same with a finger that never moves: what a level must not be won by.
    Outcome HoldStill(float seconds = kUsualPatience);
    /// Declines whatever covers the home screen.
    void Uncover();

private:
    Outcome Finish(double start);

    /// Each runs at least a frame.
    void Act(const battle::GameScene& scene);
    void Decline();
    void Steer(const battle::GameScene& scene);
    void FireSkill(const battle::GameScene& scene);

    void Think(const battle::GameScene& scene);
    void Press(const battle::GameScene& scene);
    void Lift();

    Driver& mDriver;
    Lookout mLookout;
    double mNextThought = 0;  // real time
    float mAimX = 0;
    bool mCoast = false;
    std::optional<float> mFingerX;  // pixels, while it is down
};

constexpr auto EnumNames(Bot::Result) {
    return NameList("won", "lost", "timeout");
}

}  // namespace playtest
