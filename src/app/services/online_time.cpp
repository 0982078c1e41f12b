#include "app/services/online_time.h"

#include "app/bridge/vexa_application.h"
#include "engine/store/prefs_store.h"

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

void OnlineTime::TrackOnlineTime() {
    const float delta = Unrecorded();
    mLastRecordTime = Time::RealNow();
    mTotalOnlineTime += delta;
    PrefsStore::SetFloat(kTotalKey, mTotalOnlineTime);
    PrefsStore::Save();
    VexaApplication& bridge = *Get<VexaApplication>();
    bridge.AnalyticsCustom("Event_GameRunTime", {{"time", delta}, {"AppTag", bridge.appTag()}});
}

}  // namespace app
