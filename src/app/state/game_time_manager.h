#pragma once

#include "app/app.h"

namespace app {

/// The level's stopwatch, in seconds of game time. It runs on across scenes: only a win ends it.
class GameTimeManager : public Component {
public:
    static GameTimeManager& getInstance() {
        if (!*sInstance) sInstance = Node::Create("GameTimeManager").Add<GameTimeManager>();
        return **sInstance;
    }

    bool IsTimerOn = false;

    void InitData() { IsTimerOn = false; }
    /// Keeps the time so far.
    void StartTimer() { IsTimerOn = true; }
    void PauseTimer() { IsTimerOn = false; }
    void ResumeTimer() { IsTimerOn = true; }
    void EndTimer() {
        PauseTimer();
        ResetLevelTime();
    }
    void ResetLevelTime() { mLevelTime = 0; }
    float GetLevelTime() const { return static_cast<float>(mLevelTime); }

private:
    void OnCreate() override { GetNode().KeepAcrossLoads(); }
    void OnUpdate() override {
        if (IsTimerOn) mLevelTime += Time::Delta();
    }

    static inline Global<Ref<GameTimeManager>> sInstance;
    double mLevelTime = 0;
};

}  // namespace app
