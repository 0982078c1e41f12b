#pragma once

#include "app/app.h"

namespace app {

/// Counts the real time that the app has the focus, and reports it now and then. It sits beside the bridge.
class OnlineTime : public Component {
public:
    /// Seconds, over all launches.
    float TotalOnlineTime() const { return mTotalOnlineTime + Unrecorded(); }
    /// Saves at once.
    void SetTotalOnlineTime(float seconds);
    /// Stores and reports the time since the last record.
    void TrackOnlineTime();

private:
    static constexpr int minRequestInterval = 30;  // seconds of game time

    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { TrackOnlineTime(); }
    float Unrecorded() const { return static_cast<float>(Time::RealNow() - mLastRecordTime); }

    float mTotalOnlineTime = 0;
    double mLastRecordTime = 0;
};

}  // namespace app
