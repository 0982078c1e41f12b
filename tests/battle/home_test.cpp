/*
 * Plays the home screen by taps on a booted game, and checks which buttons, offers, guides and
 * gifts it shows and what carries over into a run and back. The store is set first and the scene
 * then loaded, by Reload, BootOnLevel or a relaunch, so that the home screen is built from the new
 * values. A touch on the road starts a run, so several tests check that a tap on a button does not
 * do so as well.
 */
#include "app/services/build_settings.h"
#include "app/services/more_game/more_game_manager.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/item_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_check.h"
#include "journeys/battle_journey.h"
#include "support/promotion_service.h"

namespace playtest {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Home : public BattleJourney {
protected:
    void Reload() {
        LoadingScene::GotoScene(kGameScene);
        AwaitReload();
    }
    /// One mark a level dot: '1' where it shows that child.
    static std::string DotsWith(std::string_view mark) {
        std::string marks;
        // Dots without such a child add no mark, so the string is as long as the number of dots
        // that have one.
        for (const Node& dot : FindNode("DotLayer")->Children())
            if (const Ref<Node> child = dot.FindChild(mark)) marks += child->IsActive() ? '1' : '0';
        return marks;
    }
    void WinAndLeave() {
        mGame->Down(Road());
        mGame->Up();
        // Signals the win directly instead of driving to the finish; the touch before it puts a
        // run under way.
        Scene().Map().onGameCompleted();
        Choose("NextBtn");
    }
};

TEST_F(Home, LevelsWrapRoundAndTheStripShowsThePlaceInTheTheme) {
    mGame->Boot();
    const auto& first = ItemManager::Instance().ThemesInfo.front()->LevelsList;
    // One whole round and three more, so the third level of the first theme: two dots passed, the
    // third current. The theme needs at least three levels, or first.size() - 3 would wrap.
    Game().SetLevelIndex(ItemManager::Instance().TotalLevel + 3);
    Reload();
    EXPECT_EQ(&Scene().Level(), first[2]);
    EXPECT_EQ(TextOf("LevelNameLabel"), Format("Level {0}", Game().CurrentLevel));
    EXPECT_EQ(DotsWith("Pre"), "11" + std::string(first.size() - 2, '0'));
    EXPECT_EQ(DotsWith("Cur"), "001" + std::string(first.size() - 3, '0'));
    EXPECT_EQ(FindNode("KillLayer/Layer")->ChildCount(), Scene().Map().AICount);
}

TEST_F(Home, NobodyIsHurtBeforeTheFirstTouch) {
    mGame->Boot();
    for (int weapon = 1; weapon <= GlobalTemplate::Int("WFRCount"); ++weapon) {
        CarStuffsHelper::SetUsedFR(weapon);
        Reload();
        // Three seconds without a touch would give a weapon that fires too early the time to do
        // harm.
        mGame->Wait(3);
        for (const Car& car : Scene().Map().cars()) EXPECT_EQ(car.HP, car.TotalHP) << weapon;
    }
}

TEST_F(Home, TheDeveloperStripStepsLevelsAndLoadsAKeyOnce) {
    BootOnLevel(2);
    EXPECT_FALSE(IsShown("CheatingSelectLevel"));
    Game().IsCheatingSelectLevel = true;
    Reload();
    const auto& levels = ItemManager::Instance().ThemesInfo.front()->LevelsList;
    const auto load = [&](std::string_view key) {
        mGame->Tap("CSL_InputField");
        Input::Type(key);
        mGame->Frame();
        mGame->Tap("CSL_LoadBtn");
        AwaitReload();
        return &Scene().Level();
    };
    EXPECT_EQ(load(levels[2]->key), levels[2]);
    // An unknown key falls back to the stored level, 2. That also shows that the key loaded before
    // was used once and left the stored level alone.
    EXPECT_EQ(load("no such level"), levels[1]);

    // Ten back from level 2 stops at level 1.
    mGame->Tap("CSL_Pre10");
    AwaitReload();
    EXPECT_EQ(PrefsStore::GetInt("LevelIndex"), 1);
    EXPECT_EQ(&Scene().Level(), levels[0]);
}

TEST_F(Home, OnlyATrialThatWasTakenIsOfferedForSaleAfterTheWin) {
    for (const bool taken : {false, true}) {
        BootOnLevel(1);
        CarStuffsHelper::SetOpen(*CarStuffsHelper::GetCanOpenWeapon("WLR")->Weapon);
        PrefsStore::SetInt("LastWeaponTrialPopLevelIndex", 0);
        Reload();
        EXPECT_FALSE(IsShown("HomeLayer"));
        Choose(taken ? "TrialBtn" : "TrialLayer/CloseBtn");
        mGame->Wait(1);
        EXPECT_EQ(IsShown("CarSceneBtn"), !taken);
        EXPECT_EQ(Game().TrialWeaponIndex > 0, taken);

        WinAndLeave();
        EXPECT_EQ(Game().TrialWeaponIndex, 0);
        // The sale is offered after a taken trial alone; without one, NextBtn leads straight to
        // the reload.
        if (taken) {
            mGame->Until("TrialLayer/GotBtn");
            Choose("TrialLayer/CloseBtn");
        }
        AwaitReload();
        EXPECT_EQ(Game().CurrentLevel, 2);
        Relaunch();
    }
}

TEST_F(Home, DecliningAnOfferDoesNotChangeTheWeaponOnLoan) {
    mGame->Boot();
    const StoreTemplate& lent = *CarStuffsHelper::GetCanOpenWeapon("WFR");
    CarStuffsHelper::SetOpen(*CarStuffsHelper::GetCanOpenWeapon("WLR")->Weapon);
    // The loan is set by hand and a different weapon is opened, so the reload offers the second
    // while the first is on loan. After the win the sale must be of the first.
    GameScene::SetTrialWeapon(lent);
    Reload();
    Choose("TrialLayer/CloseBtn");
    mGame->Wait(1);
    WinAndLeave();
    Choose("TrialLayer/GotBtn");
    EXPECT_EQ(Game().LocateStoreTemplate, &lent);
}

TEST_F(Home, TheChallengeGuideShowsOnceAndPutsItsButtonBack) {
    BootOnLevel(9);
    EXPECT_FALSE(IsShown("ChallengeBtn"));
    EXPECT_FALSE(IsShown("FlagNode"));
    Game().SetLevelIndex(10);
    Reload();
    EXPECT_EQ(TextOf("TopTop/FlagLabel"), "3");
    // Measured while the button hangs in the guide; closing the panel must bring it back under
    // HomeMid to the same place within half a unit.
    const Vec2 place = ScreenRect(*FindNode("GuideLayer/ChallengeBtn"))->Center();
    mGame->Down(Road());
    mGame->Up();
    EXPECT_FALSE(Scene().IsPlayingGame());

    mGame->Tap("ChallengeBtn");
    EXPECT_FALSE(FindNode("GuideLayer"));
    Choose("ChallengePanel/close");
    mGame->Until("HomeMid/ChallengeBtn");
    EXPECT_LT(Length(ScreenRect(*FindNode("ChallengeBtn"))->Center() - place), 0.5f);

    Reload();
    EXPECT_FALSE(FindNode("GuideLayer"));
    // Still 3, not 6: the guide's flags are given once.
    EXPECT_EQ(Game().GetFlagCount(), 3);
}

// A guide stops every touch but its own button's, so over an offer it would leave the offer's buttons dead.
TEST_F(Home, TheChallengeGuideWaitsForAHomeScreenWithNothingOpen) {
    PrefsStore::SetFlag("WeaponOpenState_RocketPod", true);
    BootOnLevel(10);
    EXPECT_THAT(OpenPopups(), Contains("TrialLayer"));
    EXPECT_FALSE(FindNode("GuideLayer"));
    // The flags come with the guide, so none are given while it waits.
    EXPECT_EQ(Game().GetFlagCount(), 0);
    Choose("TrialLayer/CloseBtn");
    mGame->Wait(1);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Reload();
    EXPECT_TRUE(IsShown("GuideLayer/ChallengeBtn"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Game().GetFlagCount(), 3);
}

TEST_F(Home, TheAirDropComesEveryTwoMinutesAcrossReloads) {
    const auto landingTime = [this] {
        EXPECT_TRUE(mGame->RunUntil([] { return !IsShown("giftTop"); }, 200));
        return Time::RealNow();
    };
    mGame->Boot();
    EXPECT_NEAR(landingTime(), 126, 0.2);
    const double tappedAt = Time::RealNow();
    mGame->Tap("GameSceneAirdropGiftbox");
    EXPECT_THAT(OpenPopups(), Contains("DiamondAdsLayer"));
    Choose("DiamondAdsLayer/CloseBtn");
    mGame->Wait(20);
    Reload();
    // The wait runs from the tap on real time. Had the reload started it over, the landing would
    // come more than 20 s later.
    EXPECT_NEAR(landingTime(), tappedAt + 126, 0.2);
}

TEST_F(Home, TheChannelEntryShowsOnItsChannelAlone) {
    mGame->Boot();
    EXPECT_FALSE(IsShown("OppoEnter"));
    PrefsStore::SetString("channel", "android_oppo");
    Relaunch();
    mGame->Boot();
    const LogCapture log(LogLevel::Info);
    Choose("OppoEnter");
    EXPECT_FALSE(Scene().IsPlayingGame());
    // The desktop has no activity to call, and only says what it would have done.
    EXPECT_TRUE(log.Contains("Native call: com.mervox.AppActivity.JumpLeisureSubject"));
}

TEST_F(Home, EveryTextFitsInEveryLanguageOnWideAndTallScreens) {
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        for (const Vec2i size : {Vec2i{768, 1024}, Vec2i{540, 1260}}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", language, size.x, size.y));
            mOptions.language = language;
            mOptions.size = size;
            Relaunch();
            // Keeps the guide, due from level 10 on, from lying over the home screen on level 101.
            PrefsStore::SetInt("guide_challenge", 1);
            BootOnLevel(101);
            EXPECT_THAT(FindTextFaults(Scenes::Root()), IsEmpty());
            mGame->Down(Road());
            for (const char* lesson : {"LR", "T", "Trap"}) {
                Scene().ShowTutorialBoard(lesson);
                mGame->Wait(0.6f);
                EXPECT_THAT(FindTextFaults(*FindNode("GameLayer")), IsEmpty());
            }
        }
    }
}

TEST_F(Home, TheCrossPromotionTileTakesATapWithoutStartingTheRun) {
    PromotionService service;
    BuildSettings::Get().promotionUrl = service.Url();
    const auto await = [&](const std::function<bool()>& done) {
        return AwaitNetwork([&] { mGame->Wait(0.02f); }, done);
    };
    mGame->Boot();
    // Either the tile is on screen already, or the advert came too late for this home screen and
    // is picked up by the reload.
    ASSERT_TRUE(await([] { return MoreGameManager::Instance().IsReady("Moregame_home") || FindNode("MoreGame"); }));
    if (!FindNode("MoreGame")) Reload();

    Choose("MoreGameNode/MoreGame");
    EXPECT_THAT(FindTextFaults(*FindNode("MoreGame")), IsEmpty());
    EXPECT_FALSE(Scene().Map().IsPlaying());
    EXPECT_TRUE(await([&] { return service.Requests("click").size() == 1; }));
}

}  // namespace
}  // namespace playtest
