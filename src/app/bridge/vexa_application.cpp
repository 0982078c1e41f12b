/*
 * Holds the parts of the bridge that do not depend on the platform; the device calls behind them
 * are virtual. OnCreate names the node, adds the helper components and starts the remote
 * parameters. The haptics switch lives in the store with a copy in memory, and the reminders are
 * worked out here and handed over one by one as a text and a wait in seconds.
 */
#include "app/bridge/vexa_application.h"

#include "app/services/build_settings.h"
#include "app/services/more_game/more_game_manager.h"
#include "app/services/online_time.h"
#include "core/sound/sound_2d.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/store/prefs_store.h"
#include "engine/time/wall_clock.h"

namespace app {
namespace {

constexpr std::string_view kHapticsKey = "IsTapticImpactOpened";

}  // namespace

void VexaApplication::OnCreate() {
    Node& node = GetNode();
    node.SetName(std::string(kNodeName));
    // Haptics are on until the player has switched them off.
    mIsTapticImpactOpened = PrefsStore::GetFlag(kHapticsKey, true);
    node.Add<MoreGameManager>().Setup(BuildSettings::Get().promotionKey, std::string(ToString(channel())));
    node.Add<Sound2D>();
    node.Add<OnlineTime>();
    LaunchRemoteParamsServices();
    node.KeepAcrossLoads();
}

bool VexaApplication::AdsDisable() const {
    return PrefsStore::GetInt("[AdsDisable]") != 0;
}

float VexaApplication::TotalOnlineTime() const {
    return Get<OnlineTime>()->TotalOnlineTime();
}

void VexaApplication::RecordEvent(std::string_view eventName, const EventParams& parameters) {
    Log::Info("Event {} {}", eventName, parameters.Text());
}

bool VexaApplication::IsAppTagAnyOf(std::initializer_list<std::string_view> tags) const {
    return std::ranges::find(tags, appTag()) != tags.end();
}

void VexaApplication::SetTapticImpactOpened(bool opened) {
    PrefsStore::SetFlag(kHapticsKey, opened);
    mIsTapticImpactOpened = opened;
}

// The file has a fixed name, so each share overwrites the picture of the last.
void VexaApplication::Share(std::string_view text, const Texture& image) {
    const std::filesystem::path file = Engine::Get().Settings().dataDir / "temp_share_image.png";
    image.SavePng(file);
    Share(text, file.string());
}

void VexaApplication::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                                  std::string_view day468Msg) {
    using namespace std::chrono;
    // Hours counted from midnight of `today`, so they may pass 24 when the clock is already in the
    // small hours.
    constexpr hours kMorning(6), kNoon(12), kEvening(18), kLastCall(22), kNight(23);

    const DateTime now = WallClock::Now();
    // The small hours still belong to the day before, and nobody is woken at night.
    const local_days today = floor<days>(now - kMorning);
    const auto remind = [&](std::string_view texts, DateTime when) {
        AddLocalNotification(getRandomString(texts), static_cast<float>(duration_cast<seconds>(when - now).count()));
    };
    // Leaving at 15:00 on the 10th reminds at 15:00 on the 11th. At 23:30 it is 23.5 hours, past
    // the limit, so the reminder moves to 22:00 on the 11th. At 02:00 on the 10th `today` is the
    // 9th and 26 hours have passed, which gives 22:00 on the 10th.
    remind(morrowMsg, now - today < kNight ? now + days(1) : DateTime(today + days(1) + kLastCall));
    // Counting today as the first day, these are days 3, 5 and 7, and the evening ones below are
    // days 4, 6 and 8.
    for (const int day : {2, 4, 6}) remind(day357Msg, today + days(day) + kNoon);
    for (const int day : {3, 5, 7}) remind(day468Msg, today + days(day) + kEvening);
}

std::string VexaApplication::getRandomString(std::string_view str) {
    const std::vector<std::string> alternatives = Split(str, "|||");
    // "a|||b" gives either text. The size is passed as the upper bound, so this relies on Range
    // leaving that bound out.
    return alternatives[Random::Range(0, static_cast<int>(alternatives.size()))];
}

}  // namespace app
