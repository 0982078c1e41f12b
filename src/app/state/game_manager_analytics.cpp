/*
 * Turns game happenings into analytics events and hands them to the GameApplication bridge. Most
 * reports build their own parameters and go through Track, which adds the level, the test value
 * and the app tag; UEvent adds only the test value and also writes the event to the test log. The
 * advert reports meet in TrackAd, which describes an advert by kind, placement, tag name and
 * position type. TrackAdShow leaves its tag in sLastPlayAdsTag for OnADWasClicked, since a click
 * arrives with no tag.
 */
#include "app/boot/game_application.h"
#include "app/services/ab_test_manager.h"
#include "app/services/build_settings.h"
#include "app/state/game_manager.h"

namespace app {
namespace {

// Looked up by the step's number less one, so the names must stand in the order of
// eTrackGuideType, counted from 1.
constexpr auto kGuideNames = NameList("approachAttack", "skillAttack", "trap");
constexpr auto kActivityNames = NameList("signin", "task");
// Looked up by eTrack_ad_position_type less one. They read trial, upgrade, currency, revive, end
// and replay, and are sent as data, so a changed text changes what the reports receive.
constexpr auto kPositionTexts = NameList("试用", "升级", "货币", "复活", "结束", "重玩");
// Looked up by eTrackAdBehavior as it is, with nothing subtracted, unlike the lists above.
constexpr auto kAdEventNames = NameList("quilbo_game_button_show", "quilbo_game_button_click", "quilbo_game_ad_click",
                                        "quilbo_game_show", "quilbo_game_show_end");

// A tag not named here is reported as "rv" with the rewarded placement, so a new interstitial tag
// has to be added here as well as in AdsTag2AdType.
bool IsInterstitial(eAdsTag tag) {
    return tag == eAdsTag::inter_end || tag == eAdsTag::inter_die || tag == eAdsTag::inter_challenge_end;
}

}  // namespace

void GameManager::Track(std::string_view eventName, EventParams parameters, std::string_view eventToken) const {
    GameApplication& bridge = GameApplication::Instance();
    // An event with a token takes another route: only its name and token are sent, and the
    // parameters passed in are dropped.
    if (!eventToken.empty()) return bridge.AnalyticsCustomWithEventToken(eventName, eventToken);
    parameters.Set("level", CurrentLevel);
    parameters.Set("level_name", CurrentLevel);
    parameters.Set("ABT", ABTestManager::abtValue());
    parameters.Set("AppTag", bridge.appTag());
    bridge.AnalyticsCustom(eventName, parameters);
}

void GameManager::UEvent(std::string_view eventName, EventParams parameters) const {
    parameters.Set("ABT", ABTestManager::abtValue());
    GameApplication::Instance().AnalyticsCustom(eventName, parameters);
    ABTestManager::Log(fmt::format("{} {}", eventName, parameters.Text()));
}

// The change goes out without its sign, and addOrReduce holds the direction. Spending 30 out of
// 100 arrives as addorreduce 0, mchange 30 and moneyleft 70.
void GameManager::TrackCurrency(std::string_view type, int addOrReduce, int mChange, int left,
                                std::string_view reason) const {
    Track("quilbo_game_moneyflow", {{"moneytype", type},
                                    {"addorreduce", addOrReduce},
                                    {"mchange", mChange},
                                    {"moneyleft", left},
                                    {"reason", reason}});
}

void GameManager::TrackGuide(eTrackGuideType step) const {
    const int number = static_cast<int>(step);
    // Steps count from 1 to 3: step 2 is sent as guideid 2 with the text "skillAttack".
    Track("quilbo_game_guide", {{"guideid", number}, {"guidedesc", kGuideNames.at(number - 1)}});
}

void GameManager::TrackWeaponLevelUp(std::string_view page, std::string_view unlockid, int bef, int af,
                                     std::string_view moneytype, int spendcoin) const {
    Track("quilbo_game_bufflevelup", {{"page", page},
                                      {"unlockid", unlockid},
                                      {"uptype", "level"},
                                      {"bef", bef},
                                      {"af", af},
                                      {"moneytype", moneytype},
                                      {"spendcoin", spendcoin}});
}

// The diamonds left are read during this call, so a caller that charges diamonds for the unlock
// must do so first if leftcoin is to show the balance after it.
void GameManager::TrackItemsUnlock(std::string_view unlocktype, std::string_view unlockid, int spendcoin) const {
    Track("quilbo_game_unlock", {{"unlocktype", unlocktype},
                                 {"unlockid", unlockid},
                                 {"spendcoin", spendcoin},
                                 {"leftcoin", GetDiamondCount()}});
}

void GameManager::TrackActivity(eTrackActivityType type, std::string_view reward_name, int reward_num,
                                EventValue ext) const {
    // Counted from 1 like the guide steps: 1 is "signin" and 2 is "task".
    const int number = static_cast<int>(type);
    Track("zv_activity", {{"activity_id", number},
                          {"activity_name", kActivityNames.at(number - 1)},
                          {"reward_name", reward_name},
                          {"reward_num", reward_num},
                          {"ext", ext}});
}

void GameManager::TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, std::string_view result) const {
    const BuildSettings& settings = BuildSettings::Get();
    const bool interstitial = IsInterstitial(adsTag);
    EventParams parameters{{"ad_type", interstitial ? "inter" : "rv"},
                           {"rit_id", interstitial ? settings.interstitialPlacementId : settings.rewardedPlacementId},
                           {"ad_position", NameOf(adsTag)},
                           {"ad_position_type", AdType2Description(AdsTag2AdType(adsTag))}};
    // With an empty result the key is left out of the event, not sent as empty text.
    if (!result.empty()) parameters.Set("result", result);
    Track(kAdEventNames.at(static_cast<size_t>(behavior)), std::move(parameters));
}

// ShowRewardedAd calls this before it asks whether an advert is available, so a tap that finds
// none is counted too.
void GameManager::TrackAdButtonClick(eAdsTag adsTag) const {
    TrackAd(eTrackAdBehavior::quilbo_game_button_click, adsTag);
}

void GameManager::TrackAdShow(eAdsTag adsTag) {
    sLastPlayAdsTag = adsTag;
    GameApplication& bridge = GameApplication::Instance();
    // ShowRewardedAd calls TrackAdShow just before it asks the bridge for the advert, so both
    // values are handed over by the time the request is made.
    bridge.SetKeyValue2NativeCode("rit_scene", "0");
    // The number of the position type is sent here, not its text: ad_reward_diamond and
    // ad_reward_bonus both send the number of currency.
    bridge.SetKeyValue2NativeCode("rit_scene_describe", std::to_string(static_cast<int>(AdsTag2AdType(adsTag))));
    TrackAd(eTrackAdBehavior::quilbo_game_show, adsTag);
}

// ShowRewardedAd passes "success", "interrupt" or "failed". When no advert is available, "failed"
// is sent without a show event before it.
void GameManager::TrackAdShowEnd(eAdsTag adsTag, std::string_view result) const {
    TrackAd(eTrackAdBehavior::quilbo_game_show_end, adsTag, result);
}

// The tag is not cleared when an advert ends, so a click that comes late still counts for the
// advert shown last.
void GameManager::OnADWasClicked() const {
    TrackAd(eTrackAdBehavior::quilbo_game_ad_click, sLastPlayAdsTag);
}

GameManager::eTrack_ad_position_type GameManager::AdsTag2AdType(eAdsTag adsTag) {
    using enum eTrack_ad_position_type;
    switch (adsTag) {
        case eAdsTag::inter_end:
        case eAdsTag::inter_challenge_end: return interend;
        case eAdsTag::inter_die: return interdie;
        case eAdsTag::ad_reward_weapon_levelup: return upgrade;
        case eAdsTag::ad_reward_diamond:
        case eAdsTag::ad_reward_diamond_airdrop:
        case eAdsTag::ad_reward_bonus:
        case eAdsTag::ad_reward_game_finish:
        case eAdsTag::ad_reward_game_signin: return currency;
        case eAdsTag::ad_reward_game_continue:
        case eAdsTag::ad_reward_game_challenge_continue: return revive;
        // Any tag without a case of its own lands here, ad_reward_challengeUnlimit among them, so
        // a new tag is reported as a trial until it gets a case.
        default: return trial;
    }
}

std::string_view GameManager::AdType2Description(eTrack_ad_position_type type) {
    return kPositionTexts.at(static_cast<size_t>(type) - 1);
}

}  // namespace app
