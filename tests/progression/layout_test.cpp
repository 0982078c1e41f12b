/*
 * Puts the panels on the canvas one after another, in states that change their buttons or texts,
 * and has ExpectFitsEveryScreen look at each one. The single test repeats this for each system
 * language on an empty store. Check compares the number of buttons and destroys the view, which
 * makes room for the next. Some steps rely on what earlier ones left in the store, so their order
 * matters.
 */
#include "engine/time/wall_clock.h"
#include "progression/challenge/challenge_panel.h"
#include "progression/challenge/game_scene_challenge_continue_panel.h"
#include "progression/challenge/game_scene_challenge_result_panel.h"
#include "progression/panel_test.h"
#include "progression/prompts/content_info_box.h"
#include "progression/prompts/rate_panel.h"
#include "progression/prompts/reward_box.h"
#include "progression/settings/game_setting.h"
#include "progression/settings/home_setting.h"
#include "progression/signin/signin_panel.h"
#include "progression/urgent/urgent_task_panel.h"

namespace progression {
namespace {

class PanelLayout : public PanelTest {
protected:
    /// Lets the one view on the canvas settle, looks at it, and takes it away.
    void Check(std::string_view state, int buttons, float seconds = 0.7f) {
        SCOPED_TRACE(state);
        RunFor(seconds);
        // Takes the first View found under the canvas, so one left over from an earlier step could
        // be checked again in place of the new one.
        Node& view = Ui().GetInChildren<View>()->GetNode();
        EXPECT_EQ(ExpectFitsEveryScreen(view), buttons);
        view.DestroyNow();
    }

    void CheckSettings() {
        Offer(GameSetting::Create(Ui(), {}, {}));
        Check("pause", 6);
        Offer(HomeSetting::Create(Ui(), {}));
        Check("settings", 5);
        // The tag stays in the store until the next FreshInstall, so the plain settings have to
        // come before it.
        PrefsStore::SetString("app_tag", "Nuvra_an_hwgame");
        Offer(HomeSetting::Create(Ui(), {}));
        Check("settings of a store", 8);
    }

    void CheckPrompts() {
        const auto text = [](std::string_view key) { return StringTemplate::Text(key); };
        RatePanel::Create(Ui(), {});
        Check("rate", 2);
        Offer(ContentInfoBox::Create(300, text("@30001"), text("@30002"), text("@30003"), {}, {}));
        // The close button appears only after about two seconds, so the usual 0.7 would miss it.
        Check("gift offer", 2, 2.1f);
        Offer(RewardBox::Create(300, {}));
        Check("gift", 1);
    }

    void CheckSignin() {
        struct Day {
            int claimed;
            bool due;
            int buttons;
        };
        for (const Day day : {Day{0, true, 3}, {3, false, 1}, {4, true, 2}, {9, true, 3}, {10, true, 1}}) {
            Game().SetSigninTimes(day.claimed);
            // The claims are set before the clock moves, so the day that follows them is a new
            // one. Without the move just one button is expected.
            if (day.due) WallClock::Set(WallClock::Now() + std::chrono::days(1));
            Offer(SigninPanel::Create(Ui(), {}));
            Check(Format("sign-in {0}", day.claimed), day.buttons);
        }
    }

    void CheckTasks() {
        for (const char* key : {"accelerate5", "beat10", "gem5", "hitObstacle10"}) {
            UrgentTaskPanel::Create(UrgentTaskTemplate::Require(key));
            Check(key, 0);
        }
        UrgentTaskPanel::Create(UrgentTaskTemplate::Require("beat10"));
        Check("thumbnail", 0, 3);
    }

    void CheckChallenge() {
        const auto open = [] { Offer(ChallengePanel::Create(Ui(), 0.85f, {})); };
        open();
        Check("challenge", 2);
        for (const int cleared : {3, kLastChallengeLevel}) {
            Clear(cleared);
            open();
            Check(Format("challenge {0}", cleared), 2);
            // The first pass keeps its continues and expects 2 buttons, the second has none and
            // expects 1.
            if (cleared == kLastChallengeLevel) Challenge().SetRemainingTimes(0);
            for (const bool native : {false, true}) {
                GameSceneChallengeContinuePanel::Create(Ui(), native, {}, {});
                Check(Format("wrecked {0} {1}", cleared, native), Challenge().remainingTimes() > 0 ? 2 : 1);
                GameSceneChallengeResultPanel::Create(Ui(), native);
                Check(Format("cleared {0} {1}", cleared, native), 1);
            }
        }
        Clear(kChallengeLevels);
        open();
        Await("getRewards");
        Tap("getRewards");
        Check("car won", 0);
        // The tap above has unlocked the car, so a second full run now meets an owned one.
        Clear(kChallengeLevels);
        open();
        Check("car owned", 2);
    }
};

TEST_F(PanelLayout, EveryTextFitsAndEveryButtonIsReachableInEveryLanguage) {
    for (const char* language : kSystemLanguages) {
        SCOPED_TRACE(language);
        // Must precede FreshInstall, which builds the new engine from mSettings.
        mSettings.language = language;
        FreshInstall();
        CheckSettings();
        CheckPrompts();
        CheckSignin();
        CheckTasks();
        CheckChallenge();
    }
}

}  // namespace
}  // namespace progression
