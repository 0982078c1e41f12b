/*
 * Adds up the time in focus and saves and reports it in pieces: on a timer, when focus is lost and
 * on quitting. Each piece runs from the last mark, which also moves when focus returns, so time
 * away is left out.
 */
#include "app/services/online_time.h"

#include "app/bridge/vexa_application.h"
#include "app/state/save_now.h"

namespace app {
namespace {

constexpr std::string_view kTotalKey = "_vexa_total_online_time_";

}  // namespace

void OnlineTime::OnCreate() {
    mTotalOnlineTime = PrefsStore::GetFloat(kTotalKey);
    mLastRecordTime = Time::RealNow();
    Every("OnTick", minRequestInterval, minRequestInterval, [this] { TrackOnlineTime(); });
}

void OnlineTime::OnFocus(bool focused) {
    if (focused)
        mLastRecordTime = Time::RealNow();
    else
        TrackOnlineTime();
}

void OnlineTime::SetTotalOnlineTime(float seconds) {
    mTotalOnlineTime = seconds;
    SaveNow(kTotalKey, seconds);
}

void OnlineTime::TrackOnlineTime() {
    // Read before the mark moves, or the piece would be about zero.
    const float delta = Unrecorded();
    mLastRecordTime = Time::RealNow();
    SetTotalOnlineTime(mTotalOnlineTime + delta);
    VexaApplication& bridge = *Get<VexaApplication>();
    bridge.AnalyticsCustom("Event_GameRunTime", {{"time", delta}, {"AppTag", bridge.appTag()}});
}

}  // namespace app
