/*
 * Runs the shared game state through whole launches and checks what the store keeps, which events
 * go out and what a recording battle scene is told. Calling Reopen again inside a test launches
 * anew over the same stored values, so what is read afterwards has come through the store. RunFor
 * and Frames move time on by set amounts, which lets the tests name exact moments. Tests of
 * counters, flights and shakes add a battle scene first.
 */
#include "app/state/challenge_manager.h"
#include "app/state/game_time_manager.h"
#include "app/state/level_info_helper.h"
#include "core/sound/sample_sound_2d.h"
#include "core/ui/particle_system_target.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using State = ChallengeManager::State;

/// Themes of two and three levels, "a" to "e", and a challenge of "a" to "c".
class GameState : public AppTest {
protected:
    GameState() { Reopen(); }

    // "|" parts fields and becomes "%^%"; ";" parts rows and becomes "%-%" with a line break.
    // Neither sign can therefore stand inside a value.
    void Reopen() {
        Relaunch([] {
            const auto provide = [](std::string_view table, std::string_view rows) {
                Resources::Provide(table, "txt", Replace(Replace(rows, "|", "%^%"), ";", "%-%\n"));
            };
            provide("GlobalTemplate", "ThemeCount|2;WFRCount|0;WLRCount|0;WTCount|0");
            provide("ThemeTemplate", "T0001||a,b;T0002||c,d,e;T1001||a,b,c");
            provide("LevelInfoTemplate",
                    "a|||||||||||40,car;b|||||||||||100,car;c|||||||||||100.0,WT;d|||||||||||;e|||||||||||");
            // A level takes the entry at its own place in both lists: a gets 7 and 0, b gets 9 and
            // 1. The param of c, which has no third entry, stays 9.
            provide("ActivityChallengeTemplate", "1001||7,9|0,1|T1001");
        });
    }
};

TEST_F(GameState, LevelsWrapRoundTheThemesWhileDifficultyRises) {
    EXPECT_EQ(Game().GetLevelInfoTemplatePre(), nullptr);
    std::vector<std::string> played;
    for (; Game().CurrentLevel <= 6; Game().NextLevel()) {
        const std::string key = Game().GetLevelInfoTemplateCur()->key;
        played.push_back(fmt::format("{} {}-{}", key, Game().CurrentThemeIndex, Game().CurrentMiniIndex));
    }
    EXPECT_THAT(played, ElementsAre("a 1-1", "b 1-2", "c 2-1", "d 2-2", "e 2-3", "a 1-1"));
    Reopen();
    EXPECT_EQ(Game().GetLevelParam(), 7);
    // Before 11 comes level 10, the fifth of the second round, hence e. The 7 expected in
    // challenge mode is then the challenge's first param, not the level.
    Game().SetLevelIndex(11);
    EXPECT_EQ(Game().GetLevelInfoTemplatePre()->key, "e");
    BattleScene::sceneMode = BattleScene::SceneMode::challenge;
    EXPECT_EQ(Game().GetLevelParam(), 7);
}

TEST_F(GameState, TheGiftBoxStartsEmptyAfterAFullOne) {
    const LevelInfoTemplate *a = LevelInfoTemplate::Tem("a"), *b = LevelInfoTemplate::Tem("b"),
                            *c = LevelInfoTemplate::Tem("c");
    const auto fill = [](const LevelInfoTemplate* previous, const LevelInfoTemplate* current) {
        const auto box = LevelInfoHelper::GetBoxTag(previous, *current);
        return fmt::format("{}-{} {} {} [{}]", box.curRatio, box.nextRatio, box.boxTag, box.IsFull(),
                           LevelInfoHelper::GetBoxTag(*current));
    };
    EXPECT_EQ(fill(nullptr, a), "0-40 car false []");
    EXPECT_EQ(fill(a, b), "40-100 car true [car]");
    // The full box of b makes c start from 0, not 100. Written as 100.0, c's box is full too, yet
    // the lookup by one level gives it no tag.
    EXPECT_EQ(fill(b, c), "0-100 WT true []");
}

TEST_F(GameState, OnlySomeDistributionsReportLeavingTheFirstLevel) {
    // No tag is set yet, so this departure from level 1 must stay silent. Of the two later ones,
    // only that from level 1 reports.
    Game().NextLevel();
    PrefsStore::SetString("app_tag", "Drem_an_cn");
    Game().SetLevelIndex(1);
    Game().NextLevel();
    Game().NextLevel();
    EXPECT_THAT(TakeEvents(), ElementsAre("register"));
}

TEST_F(GameState, ARunEndsOnceAndThenWeaponsFallSilent) {
    const RecordingBattleScene& scene = AddBattleScene();
    Game().KillAICountTotal = 4;
    Game().GameDie(1, "AI");
    Game().GameDie(1, "Trap");
    Game().GameFinish(1.25f);
    Game().PlayEffect("1002");
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("1002"));

    // Opens a new run, in which the finish comes first and the death after it is dropped. With
    // false the kill total stays 4; with true it is cleared.
    Game().ResetGameData(false);
    Game().GameFinish(1.25f);
    Game().GameDie(1, "Trap");
    EXPECT_THAT(scene.calls, ElementsAre("GameDie 1 AI", "GameFinish 1.25"));
    EXPECT_EQ(Game().KillAICountTotal, 4);
    Game().ResetGameData(true);
    EXPECT_EQ(Game().KillAICountTotal, 0);
}

TEST_F(GameState, BalancesMayGoNegativeButNeverWrap) {
    // Cash goes below zero, 30 - 50 = -20. Diamonds stop at INT_MAX, though the event names the
    // full 5 asked for. Flags stop at INT_MIN, whose magnitude does not fit an int, so the change
    // is reported as 2147483647.
    Game().SetCashCount(30);
    Game().AddCashCount(-50, "x");
    Game().SetDiamondCount(INT_MAX - 1);
    Game().AddDiamondCount(5, "y");
    Game().SetFlagCount(-1);
    Game().AddFlagCount(INT_MIN, "z");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            "quilbo_game_moneyflow moneytype=cash addorreduce=0 mchange=50 moneyleft=-20 reason=x",
            "quilbo_game_moneyflow moneytype=diaomnd addorreduce=1 mchange=5 moneyleft=2147483647 reason=y",
            "quilbo_game_moneyflow moneytype=flag addorreduce=0 mchange=2147483647 moneyleft=-2147483648 reason=z"));
    EXPECT_EQ(PrefsStore::GetInt("CashCount"), -20);
}

TEST_F(GameState, CountersCountDuringAPauseAndStopWithTheirScene) {
    RecordingBattleScene& scene = AddBattleScene();
    Time::SetScale(0);
    Game().SetCashCount(100);
    // Adds 50 over 0.8 s after a delay of 0.25 s, on real time since the scale is 0. At 0.65 s it
    // is half way and shows 100 + 25.
    Game().ShowCashAddtionAction(50, 0.8f, 0.25f);
    Game().AddCashCount(50, "x");
    RunFor(0.65f);
    EXPECT_EQ(scene.calls.back(), "RefreshCash 125");

    // With the scene gone, the calls below have no counter, canvas or camera to work on and must
    // do nothing.
    scene.GetNode().DestroyNow();
    Node& elsewhere = Node::Create("Elsewhere");
    Game().ShowFlagAddtionAction(1, 0.1f, 0);
    Game().FlyCash(elsewhere);
    Game().FlyDiamondByPos(elsewhere, true);
    Game().TapticImpact(TapticImpactType::Heavy);
    Game().SetCameraSpeedView(true);
    Game().ChangeFollowCameraTarget(elsewhere);
    RunFor(1);
    EXPECT_EQ(elsewhere.ChildCount(), 0);
    EXPECT_FALSE(Game().GetGameWorld<Component>());
}

TEST_F(GameState, DiamondsFlyToTheirCounterFromANodeThatMayGo) {
    const RecordingBattleScene& scene = AddBattleScene();
    Node& canvas = *scene.GetNode().Find("Canvas");
    Node& icon = Node::Create("Icon", canvas);
    icon.SetLocalPosition({40, -300, 0});
    Game().FlyDiamondByPos(icon, false);
    icon.DestroyNow();
    const Ref<ParticleSystemTarget> swarm = canvas.GetInChildren<ParticleSystemTarget>();
    EXPECT_EQ(swarm->GetNode().LocalPosition(), Vec3(40, -300, 0));
    EXPECT_EQ(swarm->Target, scene.ccDiamondBg.Get());
    EXPECT_TRUE(scene.calls.empty());
    RunFor(3.1f);
    EXPECT_FALSE(swarm);
}

TEST_F(GameState, SlowMotionHoldsThenReturnsOnRealTimeAndTheStopwatchFollowsIt) {
    GameTimeManager::getInstance().StartTimer();
    Game().SlowTime(0.5f, 0.1f);
    RunFor(0.25f);
    // Takes over before the first slow motion has ended. The figures fit a hold of 0.5 s and an
    // even return over the second argument: after 1 s the scale is 0.2 + 0.8 / 2 = 0.6, after 1.5
    // s it is 1. The stopwatch counts scaled time, 0.25 * 0.5 + 0.5 * 0.2 = 0.225.
    Game().SlowTime(0.2f, 1);
    RunFor(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-4f);
    EXPECT_NEAR(GameTimeManager::getInstance().GetLevelTime(), 0.225f, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.6f, 1e-3f);
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("9019"));
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("9019"));
    EXPECT_FALSE(Game().IsSlowTime);
}

TEST_F(GameState, HitsShakeTheCameraAndLeaveItWhereItWas) {
    const Node& camera = *AddBattleScene().ccShakeCamera;
    const auto shakes = [&](TapticImpactType type) {
        Game().TapticImpact(type);
        Frames(3);
        return Length(camera.LocalPosition()) > 1e-4f;
    };
    EXPECT_FALSE(shakes(TapticImpactType::Light));
    EXPECT_TRUE(shakes(TapticImpactType::Medium));
    EXPECT_TRUE(shakes(TapticImpactType::Heavy));
    // Lets the last shake die out, so that its remains do not pass for a new one.
    RunFor(0.5f);
    Bridge().SetTapticImpactOpened(false);
    EXPECT_FALSE(shakes(TapticImpactType::Heavy));
    Bridge().SetTapticImpactOpened(true);
    BattleScene::sceneMode = BattleScene::SceneMode::challenge;
    EXPECT_FALSE(shakes(TapticImpactType::Heavy));
}

TEST_F(GameState, AWorldPointIsFoundOnTheHudOfAnyScreen) {
    Screen::SetSize({384, 896});
    const RecordingBattleScene& scene = AddBattleScene();
    scene.ccMainCamera->Get<Camera>()->fieldOfView = 90;
    Node& layer = Node::Create("Layer", scene.GetNode().Find("Canvas"));
    // The result is measured from this layer, so its 100 comes off. One world unit is 1792 / 20 =
    // 89.6 canvas units, and 5 of them make 448.
    layer.SetLocalPosition({100, 0, 0});
    Frames();
    // The canvas is 1792 high, and 10 ahead the camera sees 20 units of height.
    EXPECT_THAT(Game().GetUIPosition(layer, {1, 5, 10}), IsNear(Vec2(89.6f - 100, 448), 0.1f));
}

TEST_F(GameState, AChallengeGoesOnAfterARestartAndEndsInRewards) {
    const auto run = [] {
        const ChallengeManager& challenge = ChallengeManager::instance();
        return std::tuple(challenge.state(), challenge.currentLevel().key, challenge.levelParam(),
                          challenge.unlimitState(), challenge.completedLevelCount());
    };
    ChallengeManager::instance().Start();
    ChallengeManager::instance().Stop();
    EXPECT_EQ(run(), std::tuple(State::waitChallenge, "a", 7, false, 0));

    ChallengeManager::instance().Start();
    ChallengeManager::instance().Continue();
    ChallengeManager::instance().Complete();
    Reopen();
    EXPECT_EQ(run(), std::tuple(State::challenging, "b", 9, true, 0));
    EXPECT_EQ(ChallengeManager::instance().remainingTimes(), 2);
    ChallengeManager::instance().Complete();
    ChallengeManager::instance().Complete();
    EXPECT_EQ(run(), std::tuple(State::rewards, "c", 9, false, 3));

    // Neither number fits three levels: the index is cut to the last, 2, and written back, while
    // the count falls to 0.
    PrefsStore::SetInt("challengeLevelIndex", 15);
    PrefsStore::SetInt("completedLevelCount", 4);
    Reopen();
    EXPECT_EQ(run(), std::tuple(State::waitChallenge, "c", 9, false, 0));
    EXPECT_EQ(PrefsStore::GetInt("challengeLevelIndex"), 2);
}

TEST_F(GameState, DailyThingsTurnOverAtLocalMidnight) {
    mSettings.now = ParseDateTime("2024-01-01T23:59:30");
    Reopen();
    EXPECT_TRUE(Game().canSignin());
    // A count beyond the sign-in table is cut to its length, and the next sign-in waits for
    // midnight, 30 s away.
    Game().SetSigninTimes(99);
    GameManager::SetDailyAirdropATTGiftpackShowed(true);
    Reopen();
    EXPECT_EQ(Game().signinTimes(), std::ssize(SigninTemplate::Lis()));
    EXPECT_EQ(Game().signinRemainingTimes(), 30);
    EXPECT_TRUE(PrefsStore::GetFlag("dailyAirdropATTGiftpackShowed738885"));
    RunFor(30.1f);
    EXPECT_TRUE(Game().canSignin());
    EXPECT_FALSE(GameManager::dailyAirdropATTGiftpackShowed());

    // A word and both ends of the 64-bit range: an unusable time must not bar the player from
    // signing in.
    for (const char* bad : {"tomorrow", "9223372036854775807", "-9223372036854775808"}) {
        PrefsStore::SetString("__next_signin_time__", bad);
        Reopen();
        EXPECT_TRUE(Game().canSignin()) << bad;
    }
}

}  // namespace
}  // namespace app
