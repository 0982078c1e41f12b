/*
 * Runs the advert rules and flows of a whole game against a scripted bridge, with time moved on by
 * hand. A typical test sets rules or the script, asks for an advert through Interstitial or
 * Rewarded, and compares one line of text. That line is built from Script().events, where
 * analytics events and the tests' own callback notes are stored together, so it shows their order
 * too. Story empties the list, so a check sees what came since the one before. Relaunch starts a
 * new game, so bridge faults and script settings are applied after it.
 */
#include "app/services/ab_test_manager.h"
#include "app/state/rewarded_ad.h"
#include "core/text/string_template.h"
#include "core/ui/tips.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::ElementsAre;

/// A bridge that throws at one call that an advert makes: every analytics event, or the availability check. A throw
/// at a rewarded show is the scripted bridge's own `Ads::Fault`; an interstitial's show may throw before or after it
/// has completed.
class FaultyPhone : public playtest::ScriptedApplication {
public:
    // Holds the name of the call that is to throw. While it is empty, calls go through to the
    // scripted bridge.
    std::string failing;

    bool IsInterstitialAdAvailable() override {
        if (failing == "IsInterstitialAdAvailable")
            throw Error("UBridge.IsInterstitialAdAvailableForTag: out of order");
        return ScriptedApplication::IsInterstitialAdAvailable();
    }
    void ShowInterstitialAd(Callback<> completed = {}) override {
        // This throw comes before the scripted bridge is reached, so the completed callback has
        // not run when the caller sees the error.
        if (failing == "ShowInterstitialAd") throw Error("UBridge.ShowInterstitialAdForTag: out of order");
        ScriptedApplication::ShowInterstitialAd(completed);
        // When the advert takes no time, completed has already run inside the call above. The
        // caller then gets both a completion and an exception, and must not go on twice.
        if (failing == "ShowInterstitialAd after its close") throw Error("UBridge.ShowInterstitialAdForTag: late");
    }

    void AnalyticsCustom(std::string_view eventName, const EventParams& parameters = {}) override {
        // Throwing first keeps the event out of Script().events, so a story told under this fault
        // contains callback notes alone.
        if (failing == "AnalyticsCustom") throw Error("UBridge.AnalyticsCustom: java.lang.IllegalStateException");
        ScriptedApplication::AnalyticsCustom(eventName, parameters);
    }
    bool IsIncentivizedAdAvailable() override {
        if (failing == "IsIncentivizedAdAvailable")
            throw Error("UBridge.IsIncentivizedAdAvailableForTag: java.lang.IllegalStateException");
        return ScriptedApplication::IsIncentivizedAdAvailable();
    }
};

class Adverts : public AppTest {
protected:
    /// On level 3.
    void UseRules(const std::string& rules) {
        // The rules are provided in the relaunch's own step so that the new game can start with
        // them. The level and the battle scene belong to that new game and therefore follow it.
        Relaunch([&] { Resources::Provide("AdsControl/Ads", "json", rules); });
        // The rules in the tests count on this level: an open_level of 3 is reached, one of 4 is
        // not.
        Game().SetLevelIndex(3);
        AddBattleScene();
    }

    /// The advert events and the noted steps since the last call, as "button_click show show_end:success paid".
    static std::string Story() {
        std::vector<std::string> words;
        // The exchange takes the events and leaves an empty list, so nothing is told twice. For
        // example, quilbo_game_show_end with the result "success" becomes "show_end:success",
        // while a note has no parameters and keeps its bare name.
        for (const auto& [name, params] : std::exchange(Script().events, {})) {
            const EventValue* result = params.Find("result");
            words.push_back(Replace(name, "quilbo_game_", "") + (result != nullptr ? ":" + result->Text() : ""));
        }
        return Join(words, " ");
    }
    static std::function<void()> Note(std::string step) {
        // A step is stored as an event with a name alone. Sharing the list with the real events is
        // what makes their relative order visible.
        return [step] { Script().events.push_back({step}); };
    }

    static std::string Interstitial() {
        // The story covers what happened inside the call. If adSeconds is above zero, "next" is
        // still to come and appears in a later Story.
        Game().ShowInterstitial(eAdsTag::inter_end, {Game(), Note("next")});
        return Story();
    }
    static std::string Rewarded(ChoiceGate& view, eAdsTag tag = eAdsTag::ad_reward_bonus) {
        // The notes bear the names of the four callbacks. "pause" precedes the show, "grant" and
        // "rewarded" follow a success, and "resume" follows a show that was interrupted or failed.
        ShowRewardedAd(view, tag, {Note("pause"), Note("grant"), Note("rewarded"), Note("resume")});
        return Story();
    }
    static ChoiceGate& NewView() { return Node::Create("View").Add<ChoiceGate>(); }

    /// What the toast says; it is taken away.
    static std::string TakeTip() {
        // An empty string stands for no toast, so a test can compare the result directly in both
        // cases.
        const Ref<Tips> tips = Scenes::Root().GetInChildren<Tips>();
        if (!tips) return "";
        const std::string text = tips->GetNode().Find<Text>("Text")->GetText();
        // Removed at once, not at a later frame, so that the next TakeTip cannot find the same
        // toast again.
        tips->GetNode().DestroyNow();
        return text;
    }
};

TEST_F(Adverts, EventsEndInTheCommonParameters) {
    ABTestManager::Fixed(2);
    PrefsStore::SetString("app_tag", "tag");
    // The event brings its own level of 77, but the common value 1 replaces it and keeps its place
    // at the front. "way" is not a common parameter and stays as given.
    Game().Track("own", {{"level", 77}, {"way", "ads"}});
    EXPECT_EQ(Script().events.back().params.Text(),
              "level=1 way=ads level_name=1 ABT=" + ABTestManager::autoName() + ".2 AppTag=tag");

    Game().TrackAdShow(eAdsTag::inter_challenge_end);
    // The click message carries no tag. The position in the event must therefore come from the
    // TrackAdShow call just before it.
    Scenes::Send("__vexaapplication__", "callback_didClickAdWithTag", "");
    EXPECT_THAT(TakeEvents().back(), testing::MatchesRegex("quilbo_game_ad_click ad_type=inter rit_id=[0-9]{9} "
                                                           "ad_position=inter_challenge_end ad_position_type=结束"));
}

TEST_F(Adverts, InterstitialsCoolDownFromTheirCloseAndTheGameAlwaysGoesOn) {
    UseRules(R"({"ad_inter": {"state": 1, "open_level": 3, "interval": 10}, "ad_inter_7": {"state": 0}})");
    Script().adSeconds = 5;
    EXPECT_EQ(Interstitial(), "show show_end:success");
    // The advert closes after 5 seconds, so 14 seconds leave 9 since the close, short of the
    // interval of 10. Counted from the opening, the interval would already be over and the next
    // request would show an advert instead of "cd".
    RunFor(14);
    EXPECT_EQ(Story(), "next");
    EXPECT_EQ(Interstitial(), "show_end:cd next");

    // This makes 10.5 seconds since the close, so the cooldown no longer stands in the way and the
    // failure comes from having no advert.
    RunFor(1.5f);
    Script().ads = Ads::None;
    EXPECT_EQ(Interstitial(), "show show_end:failed next");
    // Adverts are available again, so the next failure is due to the switch. Its value of -1 shows
    // that the flag need not be 1 to count as set.
    Script().ads = Ads::Rewarded;
    PrefsStore::SetInt("[AdsDisable]", -1);
    EXPECT_EQ(Interstitial(), "show_end:failed next");
    PrefsStore::DeleteKey("[AdsDisable]");
    // With variant 7 the entry "ad_inter_7", whose state is 0, takes the place of "ad_inter".
    ABTestManager::Fixed(7);
    EXPECT_EQ(Interstitial(), "show_end:failed next");
}

TEST_F(Adverts, AnInterstitialGoesOnOnceWhicheverBridgeCallFails) {
    // The stories show how far each request got. "show" is tracked before the availability check,
    // and "show_end:success" before the bridge is told to show, so it is there even when that call
    // throws.
    const std::pair<const char*, const char*> cases[] = {
        {"AnalyticsCustom", "next"},
        {"IsInterstitialAdAvailable", "show next"},
        {"ShowInterstitialAd", "show show_end:success next"},
        {"ShowInterstitialAd after its close", "show show_end:success next"},
    };
    for (const auto& [failing, story] : cases) {
        SCOPED_TRACE(failing);
        Relaunch<FaultyPhone>([] {
            Resources::Provide("AdsControl/Ads", "json",
                               R"({"ad_inter": {"state": 1, "open_level": 3, "interval": 0}})");
        });
        Game().SetLevelIndex(3);
        AddBattleScene();
        auto& bridge = dynamic_cast<FaultyPhone&>(Bridge());
        bridge.failing = failing;
        EXPECT_EQ(Interstitial(), story);
        bridge.failing.clear();
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("the interstitial: "));
        // Time passes with the bridge working again, to catch a second "next" that was merely
        // delayed.
        RunFor(3);
        EXPECT_EQ(Story(), "");
    }
}

TEST_F(Adverts, ARuleThatIsOffOrDoesNotReadAllowsNothing) {
    // Whether the rule reads: one that is off is no fault, one that does not read is logged by name.
    for (const auto [entry, reads] : {std::pair{R"({"state": 0, "open_level": 1, "interval": 1})", true},
                                      {R"({"state": 1, "open_level": 4, "interval": 1})", true},
                                      {R"({"state": "1", "open_level": 1, "interval": 1})", false},
                                      {R"({"state": 1, "interval": 1})", false},
                                      {"[]", false},
                                      {"null", false},
                                      {"7", false}}) {
        SCOPED_TRACE(entry);
        // One entry fills all five places, so a single pass tries it on the banner, interstitial,
        // native and rewarded checks.
        UseRules(Format(
            R"({"Banner": {0}, "ad_inter": {0}, "ad_native": {0}, "ad_reward_bonus": {0}, "GameController": {0}})",
            entry));
        const LogCapture log(LogLevel::Info);
        Game().ShowBanner();
        EXPECT_FALSE(log.Contains("ShowBanner"));
        EXPECT_EQ(Interstitial(), "show_end:failed next");
        EXPECT_FALSE(Game().GetCanNativeAds(eAdsTag::none, true));
        EXPECT_FALSE(Game().GetCanRewardAds(eAdsTag::ad_reward_bonus, true));
        EXPECT_EQ(log.Contains(R"("ad_reward_bonus" does not read)"), !reads);
    }
}

TEST_F(Adverts, ARewardedPlacementThatTheRulesLeaveOutIsTheCallersToDecide) {
    // Rules that speak only of the banner, the interstitials and the button timing.
    UseRules(R"({"Banner": {"state": 1, "open_level": 1}, "ad_inter": {"state": 1, "open_level": 1, "interval": 60},
                 "GameController": {"AdsBtnShowTime": 3}})");
    // With no rule of their own, the two challenge placements go ahead and the other two are
    // refused.
    for (const auto [tag, story] :
         {std::pair{eAdsTag::ad_reward_game_challenge_continue,
                    "button_click pause show show_end:success grant rewarded"},
          {eAdsTag::ad_reward_challengeUnlimit, "button_click pause show show_end:success grant rewarded"},
          {eAdsTag::ad_reward_bonus, "button_click show_end:failed"},
          {eAdsTag::ad_reward_weapon_levelup, "button_click show_end:failed"}}) {
        const LogCapture log(LogLevel::Warning);
        EXPECT_EQ(Rewarded(NewView(), tag), story) << NameOf(tag);
        EXPECT_THAT(log.Lines(), testing::IsEmpty()) << "a rule left out is not a fault";
    }
}

TEST_F(Adverts, SwitchingThemOffSparesOnlyTheRewardedOnes) {
    // The interval of 0 keeps the native cooldown out of the result, so the switch alone decides
    // it.
    UseRules(R"({"Banner": {"state": 1, "open_level": 3}, "ad_native": {"state": 1, "open_level": 1, "interval": 0},
                 "ad_reward_bonus": {"state": 1, "open_level": 1}})");
    for (const bool on : {true, false}) {
        PrefsStore::SetFlag("[AdsDisable]", !on);
        const LogCapture log(LogLevel::Info);
        Game().ShowBanner();
        EXPECT_EQ(log.Contains("ShowBanner"), on);
        EXPECT_EQ(Game().CanShowNativeAd(eAdsTag::native_end), on);
        EXPECT_THAT(Rewarded(NewView()), testing::EndsWith("rewarded"));
    }
}

TEST_F(Adverts, ANativeAdvertCoolsDownFromWhenItWasTakenAway) {
    // The interval is given as text and still reads as 2.5 seconds.
    UseRules(R"({"ad_native": {"state": 1, "open_level": 1, "interval": "2.5"}})");
    Game().ShowNativeAd(eAdsTag::native_end, 350);
    // Showing the advert does not start the cooldown; HideNativeAd below does. A wait of 2.4
    // seconds is then too short, and 2.6 in all is enough.
    EXPECT_TRUE(Game().CanShowNativeAd(eAdsTag::native_end));
    Game().HideNativeAd();
    RunFor(2.4f);
    EXPECT_FALSE(Game().CanShowNativeAd(eAdsTag::native_end));
    RunFor(0.2f);
    EXPECT_TRUE(Game().CanShowNativeAd(eAdsTag::native_end));
}

TEST_F(Adverts, ARewardedButtonPaysOrSaysWhyNot) {
    UseRules(R"({"ad_reward_bonus": {"state": 1, "open_level": 3}})");
    ChoiceGate& view = NewView();
    EXPECT_EQ(Rewarded(view), "button_click pause show show_end:success grant rewarded");
    EXPECT_EQ(TakeTip(), "");
    // The rules have no entry for this tag, so the request ends before "pause" and the player is
    // told so by a tip.
    EXPECT_EQ(Rewarded(view, eAdsTag::ad_reward_diamond), "button_click show_end:failed");
    EXPECT_EQ(TakeTip(), StringTemplate::Text("@10001"));

    // An advert broken off has a tip of its own, and "resume" undoes the "pause" since nothing is
    // paid.
    Script().ads = Ads::Interrupted;
    EXPECT_EQ(Rewarded(view, eAdsTag::ad_reward_game_challenge_continue),
              "button_click pause show show_end:interrupt resume");
    EXPECT_EQ(TakeTip(), StringTemplate::Text("@10002"));
    Script().ads = Ads::None;
    EXPECT_EQ(Rewarded(view), "button_click show_end:failed");
    // A failed request must leave the view open, or its buttons would stay dead.
    EXPECT_TRUE(view.IsOpen());
}

TEST_F(Adverts, ALateResultHoldsTheButtonsAndOutlivesItsView) {
    Script().adSeconds = 2;
    ChoiceGate& view = NewView();
    EXPECT_EQ(Rewarded(view), "button_click pause show");
    // While the first advert is pending, a second press leaves no trace, not even "button_click".
    EXPECT_EQ(Rewarded(view), "");
    view.GetNode().Destroy();
    RunFor(3);
    // The player has earned the reward, so "grant" still runs. "rewarded" is left out because the
    // view it was meant for is gone.
    EXPECT_EQ(Story(), "show_end:success grant");
}

TEST_F(Adverts, OneRewardedAdvertAtATimeWhicheverViewOrSceneAsks) {
    // The last two rows end inside the call, and must not hold the next request either.
    for (const auto [ads, seconds, story] : {std::tuple{Ads::Rewarded, 2.f, "show_end:success grant"},
                                             {Ads::Interrupted, 2.f, "show_end:interrupt"},
                                             {Ads::Interrupted, 0.f, ""},
                                             {Ads::None, 0.f, ""}}) {
        SCOPED_TRACE(story);
        Script().ads = ads;
        Script().adSeconds = seconds;
        ChoiceGate& first = NewView();
        const std::string asked = Rewarded(first);
        // Clears the tip of the first request, so that the check below sees what the second one
        // caused.
        TakeTip();
        ChoiceGate& other = NewView();
        // A pending advert silences the other view. One that ended inside the call leaves it free,
        // so the second request repeats the first one's story.
        EXPECT_EQ(Rewarded(other), seconds > 0 ? "" : asked) << "first: " << asked;
        EXPECT_TRUE(other.IsOpen());
        EXPECT_EQ(TakeTip().empty(), seconds > 0) << "no tip for a button that does nothing";

        Resources::Provide("Scenes/Other", "json",
                           R"({"children": [{"name": "Canvas", "components": {"Canvas": {}}}]})");
        // The scene changes while the 2-second advert is pending. Its result must still arrive,
        // without the steps that belonged to the old views.
        Scenes::Load("Other");
        RunFor(3);
        if (seconds > 0) EXPECT_EQ(Story(), story);
        TakeTip();
        Script().ads = Ads::Rewarded;
        Script().adSeconds = 0;
        EXPECT_EQ(Rewarded(NewView()), "button_click pause show show_end:success grant rewarded");
    }
}

TEST_F(Adverts, ARequestThatTheNativeLayerFailsEndsAsOneWithNoAdvert) {
    for (const auto [failing, story] : {std::pair{"AnalyticsCustom", ""},
                                        {"IsIncentivizedAdAvailable", "button_click show_end:failed"},
                                        {"ShowIncentivizedAd", "button_click pause show show_end:failed resume"}}) {
        SCOPED_TRACE(failing);
        Relaunch<FaultyPhone>();
        AddBattleScene();
        auto& phone = dynamic_cast<FaultyPhone&>(Bridge());
        phone.failing = failing;
        // The loop's failing is a const char*, so the member string is used to compare text and
        // not addresses. This fault has to be set on the script because FaultyPhone does not
        // override that call.
        if (phone.failing == "ShowIncentivizedAd") Script().ads = Ads::Fault;
        // With a delay, anything wrongly left scheduled would show up in the 3 seconds run further
        // down.
        Script().adSeconds = 2;
        ChoiceGate& view = NewView();
        EXPECT_EQ(Rewarded(view), story);
        EXPECT_EQ(TakeTip(), StringTemplate::Text("@10001"));
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("the rewarded advert: "));
        EXPECT_TRUE(view.IsOpen());

        // Nothing comes of it later, and every button, this one too, asks again.
        phone.failing.clear();
        Script().ads = Ads::Rewarded;
        RunFor(3);
        EXPECT_EQ(Story(), "");
        // A new view asks first and then the one that failed, which shows that neither a shared
        // hold nor the view's own remains.
        EXPECT_EQ(Rewarded(NewView()), "button_click pause show");
        RunFor(3);
        EXPECT_EQ(Story(), "show_end:success grant rewarded");
        EXPECT_EQ(Rewarded(view), "button_click pause show");
        RunFor(3);
        EXPECT_EQ(Story(), "show_end:success grant rewarded");
    }
}

TEST_F(Adverts, AnAdvertPendingWhenTheGameEndsHoldsNoButtonInTheNext) {
    Script().adSeconds = 2;
    EXPECT_EQ(Rewarded(NewView()), "button_click pause show");
    // The game ends with its advert unanswered, so no result will come to release the hold. The
    // new game must start without it.
    Relaunch();
    Script().adSeconds = 2;
    EXPECT_EQ(Rewarded(NewView()), "button_click pause show");
}

}  // namespace
}  // namespace app
