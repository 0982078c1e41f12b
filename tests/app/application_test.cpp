/*
 * Checks how the game deals with its platform: language, native messages, reminders, rating,
 * tracking, sharing, play time, stored identity and scene switches. Tests that need a phone go
 * through LaunchOnAPhone, which swaps in a recording bridge and boots with a remote configuration
 * of the test's choice. Others use the game that the fixture has running, or change mSettings and
 * relaunch, since settings such as the language are tried on a new game. Messages from the native
 * side are imitated by Native, and time passes through RunFor and Frames.
 */
#include "app/boot/loading_scene.h"
#include "app/services/ab_test_manager.h"
#include "app/services/build_settings.h"
#include "core/text/string_template.h"
#include "engine/audio/audio_player.h"
#include "engine/net/web_transfer.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen_space.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A platform that has what the desktop lacks: reminders, native adverts, sharing, a rating dialog and a tracking
/// question.
class PhoneApplication : public playtest::ScriptedApplication {
public:
    std::vector<float> reminderHours;
    // Kept instead of being called, so that the test decides when the player answers.
    Callback<> trackingAnswer;
    int nativeAdRow = 0;
    std::string sharedFile;

    void AddLocalNotification(std::string_view, float waitSecond) override {
        // The wait comes in seconds and is kept in hours, in the order in which the reminders were
        // set.
        reminderHours.push_back(waitSecond / 3600);
    }
    void ClearAllLocalNotifications() override { reminderHours.clear(); }
    void ShowNativeAd(int pixelY) override { nativeAdRow = pixelY; }
    void Share(std::string_view, std::string_view imagePath) override { sharedFile = imagePath; }
    bool CanRateInGame() override { return true; }
    bool NeedRequestAppTrackingTransparencyAuthorization(bool review) override { return review; }
    void RequestAppTrackingTransparencyAuthorization(const Callback<>& callback) override { trackingAnswer = callback; }
};

class Application : public AppTest {
protected:
    /// Through the boot scene.
    PhoneApplication& LaunchOnAPhone(const std::string& remote = "{}") {
        // The order matters: the address, the web answer and the phone class must be in place
        // before the boot scene loads, because loading it creates the bridge and starts the
        // requests.
        Restart();
        BuildSettings::Get().configUrl = "http://remote.invalid";
        WebTransfer::sStandIn = [=](const WebRequest&) { return WebResponse{200, remote}; };
        // Registered under the name "GameApplication", so a scene that asks for that component
        // gets the phone.
        RegisterComponent<PhoneApplication>("GameApplication");
        Scenes::Load(std::string(kBootScene));
        Frames(3);
        // A cast to a reference throws if the bridge is of another class, so a failed swap ends
        // the test here.
        return dynamic_cast<PhoneApplication&>(Bridge());
    }

    static void Native(std::string_view method, std::string_view argument = "") {
        Scenes::Send("__vexaapplication__", method, argument);
    }
};

TEST_F(Application, TellsTraditionalChineseFromSimplified) {
    // Gives the title in one language after a relaunch. Comparing titles avoids fixing their
    // wording, and the check against English shows that Traditional Chinese does not fall back to
    // it.
    const auto title = [&](const char* language) {
        mSettings.language = language;
        Relaunch();
        return StringTemplate::Text("@boot_terms");
    };
    EXPECT_EQ(title("ChineseSimplified"), title("Chinese"));
    EXPECT_NE(title("ChineseTraditional"), title("Chinese"));
    EXPECT_NE(title("ChineseTraditional"), title("English"));
}

TEST_F(Application, IsSilentDuringAnAdvertAndKeepsTheLastWordOnItsReward) {
    Native("callback_didShowAdWithTag");
    Native("callback_didCompleteAdWithTag");
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(Bridge().HasGettedADRewards);
    // The failure comes after the completion and takes the reward back. The sound returns with the
    // hide message.
    Native("callback_didFailToCompleteAdWithTag");
    Native("callback_didHideAdWithTag");
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_FALSE(Bridge().HasGettedADRewards);
}

TEST_F(Application, DropsNativeMessagesThatDoNotRead) {
    std::vector<std::tuple<int, AntiAddictionPolicy, AntiAddictionLimitType>> heard;
    Bridge().onAntiAddictionNotified.Add(Game(), [&](AntiAddictionResultModel model) {
        heard.emplace_back(model.remainingTime, model.antiAddictionPolicy, model.limitType);
    });
    const LogCapture warnings(LogLevel::Warning);
    // The fields are split by "#%#". The first message has three numbers; the second is one field
    // short and the third has a letter for a number, so each of these gives a warning and no call.
    for (const char* argument : {"30#%#2#%#1", "30#%#2", "30#%#x#%#1"})
        Native("callback_antiAddictionNotified", argument);
    EXPECT_THAT(heard, ElementsAre(std::tuple(30, AntiAddictionPolicy::NotAdult, AntiAddictionLimitType::TimeUsed)));
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("dropped"), HasSubstr("dropped")));
}

TEST_F(Application, RemindsAPlayerWhoLeftButNeverAtNight) {
    // The first reminder comes a day later, or at 22:00 before that if the day ends at night:
    // 23:30 plus 22.5 hours, or 05:00 plus 17. The others land on 12:00 or 18:00, as 23:30 plus
    // 36.5 hours is noon and plus 66.5 is 18:00.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"2024-01-01T12:00:00", {24, 48, 96, 144, 78, 126, 174}},
        {"2024-01-01T23:30:00", {22.5, 36.5, 84.5, 132.5, 66.5, 114.5, 162.5}},
        {"2024-01-01T05:00:00", {17, 31, 79, 127, 61, 109, 157}},
    };
    for (const auto& [now, hours] : cases) {
        mSettings.now = ParseDateTime(now);
        const PhoneApplication& phone = LaunchOnAPhone();
        // Losing the focus sets the reminders, and getting it back clears them.
        mEngine->SetFocus(false);
        EXPECT_THAT(phone.reminderHours, testing::Pointwise(testing::FloatNear(0.001f), hours)) << now;
        mEngine->SetFocus(true);
        EXPECT_THAT(phone.reminderHours, IsEmpty());
    }
}

TEST_F(Application, AsksForARatingEveryTenLevelsUntilItGetsOne) {
    LaunchOnAPhone(R"({"ratingsGuide": true})");
    const RecordingBattleScene& scene = AddBattleScene();
    std::vector<int> asked, answered;
    for (int level = 1; level <= 50; ++level) {
        Game().SetLevelIndex(level);
        GameManager::OnShowRateInGame({Game(), [&] { asked.push_back(level); }},
                                      {Game(), [&] { answered.push_back(level); }});
        // More asked than answered means that a question is open. It is refused at levels 2 and 12
        // and accepted at 22, after which levels 32 and 42 must pass without one.
        if (asked.size() > answered.size()) scene.rateChoice(level > 20);
    }
    EXPECT_THAT(asked, ElementsAre(2, 12, 22));
    EXPECT_EQ(answered, asked);
}

TEST_F(Application, ShowsAPictureAndWaitsForTheTrackingAnswerWhereThereIsOne) {
    const PhoneApplication& phone = LaunchOnAPhone(R"({"attDialogState": true, "attPictureState": true})");
    RunFor(6.5f);
    EXPECT_TRUE(IsVisible(*Scenes::Root().Find("attImg")));
    // The picture comes first and the question is not yet put. Half a second later it is, and
    // loading waits for the answer.
    EXPECT_FALSE(phone.trackingAnswer);
    RunFor(0.5f);
    EXPECT_FALSE(*LoadingScene::Loading);
    phone.trackingAnswer();
    EXPECT_TRUE(*LoadingScene::Loading);
}

TEST_F(Application, PlacesANativeAdvertInWholePixels) {
    const PhoneApplication& phone = LaunchOnAPhone();
    // At width 1920 the offset 350 becomes 875, a factor of 2.5. In proportion, width 1535 gives
    // about 699.5, so 699 shows that the fraction is dropped, not rounded up.
    for (const auto& [width, row] : {std::pair{1920, 875}, {1535, 699}}) {
        Screen::SetSize({width, 4000});
        Frames();
        Game().ShowNativeAd(eAdsTag::native_end, 350);
        EXPECT_EQ(phone.nativeAdRow, row);
    }
}

TEST_F(Application, SharesAPictureByWayOfAFile) {
    const PhoneApplication& phone = LaunchOnAPhone();
    Bridge().Share(Texture({4, 4}));
    EXPECT_EQ(phone.sharedFile, mSettings.dataDir / "temp_share_image.png");
    // Looks at the start of the PNG signature, so a file of the right name but another format
    // would fail.
    EXPECT_THAT(ReadFile(phone.sharedFile).value(), testing::StartsWith("\x89PNG"));
}

TEST_F(Application, ReportsPlayTimeButNotTheTimeAway) {
    const auto reported = [] {
        std::vector<int> seconds;
        // Each event recorded here must have a float "time"; one without it would break this line.
        for (const auto& [name, params] : std::exchange(Script().events, {}))
            seconds.push_back(ToInt(std::round(std::get<float>(params.Find("time")->Value()))));
        return seconds;
    };
    Time::SetScale(0);
    RunFor(40);
    Time::SetScale(1);
    RunFor(35);
    mEngine->SetFocus(false);
    RunFor(10);
    mEngine->SetFocus(true);
    RunFor(2);
    // The 40 seconds at time scale 0 count as play: 40 + 35 = 75, reported as 70 and 5. The 10
    // seconds away do not count, and the 2 after them bring the stored total to 77.
    EXPECT_THAT(reported(), ElementsAre(70, 5));
    Relaunch();
    EXPECT_NEAR(Bridge().TotalOnlineTime(), 77, 0.1);
}

TEST_F(Application, DrawsItsVariantByWeightAndKeepsIt) {
    std::array<int, 3> drawn{};
    mSettings.dataDir.clear();
    Relaunch();
    for (int test = 0; test < 600; ++test) {
        const std::string name = std::to_string(test);
        // Plants a stored variant outside 0 to 2, just above the range for even tests and below it
        // for odd ones. Such a value has to be drawn anew.
        PrefsStore::SetInt("abtest_" + name, test % 2 == 0 ? 3 : -1);
        ABTestManager::SetWithWeights(name, {5, 0, 1});
        const int variant = ABTestManager::Get(name);
        ++drawn.at(variant);
        // These weights would force variant 1 if it were drawn again, so an unchanged result
        // proves that the first draw is kept.
        ABTestManager::SetWithWeights(name, {0, 1, 0});
        ASSERT_EQ(ABTestManager::Get(name), variant);
    }
    // Weights 5, 0 and 1 give 600 * 5 / 6 = 500 expected draws of variant 0. The standard
    // deviation is about 9, so a margin of 40 leaves room for chance.
    EXPECT_NEAR(drawn[0], 500, 40);
    EXPECT_EQ(drawn[1], 0);
}

TEST_F(Application, HasAnIdentifierOfItsOwnForEachInstall) {
    const std::string first = Bridge().udid();
    Relaunch();
    EXPECT_EQ(Bridge().udid(), first);
    // Another data directory stands for another install, as the identifier is kept with the stored
    // data.
    mSettings.dataDir /= "another";
    Relaunch();
    EXPECT_NE(Bridge().udid(), first);
}

TEST_F(Application, SwitchesScenesUnderCoverOneAtATimeEvenWhilePaused) {
    Resources::Provide("Scenes/First", "json", "{}");
    const Ref<Node> old = Node::Create("Old");
    Time::SetScale(0);
    LoadingScene::GotoScene("First");
    // Asked for while the first switch is under way, so it is ignored, as is the same request
    // after the scenes have changed.
    LoadingScene::GotoScene("Second");
    RunFor(0.25f);
    EXPECT_TRUE(old);
    // Halfway in, the old scene still exists but the cover already takes the touches.
    EXPECT_EQ(HitTest({1, 1})->Name(), "Cover");
    RunFor(0.25f);
    EXPECT_FALSE(old);
    LoadingScene::GotoScene("Second");
    RunFor(0.2f);
    EXPECT_EQ(Scenes::Current(), "First");
    EXPECT_FALSE(*LoadingScene::Loading);
    EXPECT_FALSE(HitTest({1, 1}));
}

TEST_F(Application, GetsOverASceneThatFailsToLoad) {
    Resources::Provide("Scenes/Broken", "json", R"({"components": {"Nonsense": {}}})");
    LoadingScene::GotoScene("Broken");
    // The same 0.7 seconds that complete a good switch above. Loading must be false again, or
    // later switches would be refused.
    RunFor(0.7f);
    EXPECT_THAT(TakeErrors(), HasSubstr("Nonsense"));
    EXPECT_FALSE(*LoadingScene::Loading);
}

}  // namespace
}  // namespace app
