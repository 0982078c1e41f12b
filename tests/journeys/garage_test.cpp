/*
 * Follows cars and weapons from the garage into battle and across restarts. Each test first sets
 * up money, banked adverts or saved progress, then buys, fits, upgrades or unlocks by tapping, and
 * checks the car on show, the labels and the analytics events. Several use a rewarded advert that
 * takes kSlowAdvert to finish, so that its result arrives after the player has changed page or
 * left the scene that asked for it. Entering and leaving wait for the scene change, so the next
 * tap lands in the new scene.
 */
#include "garage/garage_test.h"

namespace playtest {
namespace {

/// The tests fill the player's pockets; from there on they only touch the screen.
class GarageJourney : public GarageTest {
protected:
    void EnterGarage() {
        Choose("CarSceneBtn");
        Arrive(kCarScene);
        // Drops the events of the way in, so the Take helpers report only what is done inside the
        // garage.
        mGame->TakeEvents();
    }
    void LeaveGarage() {
        Tap("BackBtn");
        Arrive(kGameScene);
    }
    // Reads the car that the scene displays, which in the garage may be a preview and not the car
    // the player owns.
    static const CarTemplate* ShownRow() { return ShownCar().mHostTemplate->car; }
    // Pages to the right only, one tap for each step in index: from car 1 to car 4 takes three.
    // For a car further left no tap is made and the name check fails, so cars have to be visited
    // in rising order.
    void PageTo(const CarTemplate& car) {
        for (int index = ShownRow()->Index; index < car.Index; ++index) Page("RightArrow");
        EXPECT_EQ(TextOf("NameLabel"), StringTemplate::Text(car.Name));
    }
    /// The advert events of a tap since events were last taken, as "show_end success", leaving out the buttons' own.
    std::vector<std::string> TakeAdverts() {
        std::vector<std::string> lines;
        for (const AnalyticsEvent& event : mGame->TakeEvents()) {
            // An event without an ad_position has nothing to do with adverts. The show event of a
            // button does carry one, but it would turn up whenever a page is drawn.
            if (!event.params.Find("ad_position") || event.name == "quilbo_game_button_show") continue;
            const EventValue* result = event.params.Find("result");
            // Only some events have a result: a start becomes "show", its end "show_end success".
            lines.push_back(Replace(event.name, "quilbo_game_", "") + (result ? " " + result->Text() : ""));
        }
        return lines;
    }
    std::vector<std::string> TakeUnlocks() {
        return TakeEvents("quilbo_game_unlock", {"unlocktype", "unlockid", "spendcoin"});
    }
    // The index is copied before the relaunch, and afterwards the row is fetched again from the
    // car on show. That car must be both the selected one and unlocked, so it proves that the
    // choice and the purchase were saved.
    void ExpectOwnedAfterARestart(const CarTemplate& car) {
        const int index = car.Index;
        EXPECT_TRUE(IsShown("WeaponLayer"));
        Relaunch();
        mGame->Boot();
        EXPECT_EQ(ShownRow()->Index, index);
        EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(*ShownRow()));
    }
};

TEST_F(GarageJourney, AWeaponIsBoughtFittedAndUpgradedAndRidesInTheNextBattle) {
    const StoreTemplate& offer = OnSale(false);
    // Exactly the price of the weapon plus its first upgrade, so a balance of 0 later proves that
    // both were charged in full.
    Game().SetCashCount(offer.Weapon->UnlockCost + UpgradePrice(offer, 1));
    EnterGarage();
    Tap(offer.key + "/BuyBtn");
    // Fits another weapon in between, so the bought one has to be put back on by its own button
    // before it is upgraded.
    Tap("WLR3/Bg");
    Tap("WLR3/EquipBtn");
    Tap(offer.key + "/Bg");
    Tap(offer.key + "/EquipBtn");
    Tap(offer.key + "/UpgradeBtn");
    EXPECT_EQ(TextOf("CashLabel"), "0");
    // Read before the preview below, since this is the power of the kit that is really fitted and
    // must match the car in battle.
    const std::string power = TextOf("GSCountLabel").value();
    Tap("WLR4/Bg");  // A preview stays in the garage.
    LeaveGarage();

    // The bot stops early and leaves the run going, so the mounted weapons can be looked at in
    // mid-battle. The second call plays the same run to its end.
    ASSERT_EQ(Autoplay(3), Bot::Result::timeout);
    for (const char* side : {"Left", "Right"}) EXPECT_EQ(Mounted(side), offer.Weapon->key + " 2");
    EXPECT_EQ(Fixed(ShownCar().Power), power);
    ASSERT_EQ(Autoplay(), Bot::Result::won);
    EXPECT_EQ(*TakeLevelEvents().back().Find("playerWeapon"), fmt::format("1_{}_1", offer.Index));
}

TEST_F(GarageJourney, WhileAnUpgradeAdvertIsPendingOnlyItsButtonWaitsAndItPaysOneLevel) {
    const StoreTemplate &glove = Offer("WLR3"), &rockets = Offer("WT2");
    // Without cash the upgrade can only be paid for with an advert.
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    EnterGarage();
    Tap("WLR3/UpgradeBtn");
    // The second tap comes while the first advert is pending and must count for nothing: the level
    // ends at 2, with a single level-up event.
    Tap("WLR3/UpgradeBtn");
    Tap("TBtn");
    EXPECT_TRUE(IsShown("TScrollLayer") && !IsShown("LRScrollLayer"));
    // Previewing on the other page must work in the meantime; only the button that asked is held
    // back.
    Tap("WT2/Bg");
    EXPECT_EQ(Mounted("Top"), rockets.Weapon->key + " 1");
    mGame->Wait(kSlowAdvert);
    EXPECT_EQ(CarStuffsHelper::GetLevel(glove), 2);
    EXPECT_EQ(Mounted("Left"), glove.Weapon->key + " 2") << "leaving its page put it back on the car";
    EXPECT_THAT(TakeEvents("quilbo_game_bufflevelup", {"unlockid", "bef", "af", "moneytype"}),
                ElementsAre(glove.Weapon->key + " 1 2 ads"));

    Tap("LRBtn");
    EXPECT_EQ(TextOf("WLR3/LevelLabel"), StringTemplate::Text("@2006", 2));
    Tap("WLR3/UpgradeBtn");
    mGame->Wait(kSlowAdvert);
    EXPECT_EQ(CarStuffsHelper::GetLevel(glove), 3) << "its button answers again";
    LeaveGarage();
    ASSERT_EQ(Autoplay(3), Bot::Result::timeout);
    EXPECT_EQ(Mounted("Left"), glove.Weapon->key + " 3");
}

TEST_F(GarageJourney, ALevelPaidForAfterTheGarageWasEnteredAgainShowsInTheGarageThatIsOpen) {
    PrefsStore::SetInt("LevelIndex", 2);  // The first level's home screen offers no upgrades.
    // The saved level is read at start, so it takes a relaunch to come into effect.
    Relaunch();
    mGame->Boot();
    const StoreTemplate& glove = Offer("WLR3");
    const auto health = [&](int level) { return ToInt(LevelValue(glove.Weapon->HP_1, level)); };
    // Two ways to ask for the same upgrade, each with a name for the failure messages. In both,
    // the scene that asked is gone when the result arrives.
    const std::pair<const char*, std::function<void()>> askers[] = {
        {"a garage left since",
         [&] {
             EnterGarage();
             Tap("WLR3/UpgradeBtn");
             LeaveGarage();
         }},
        {"the home screen's upgrade bar", [&] { Choose("LRItem"); }},
    };
    // After each the panel shows the glove as it is now, with nothing to compare it with.
    const std::pair<const char*, std::vector<std::string>> looks[] = {
        {"as the result comes", {}},
        {"after paging to another slot and back", {"TBtn", "LRBtn"}},
        {"after another preview and the glove again", {"WLR4/Bg", "WLR3/Bg"}},
    };
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    for (const auto& [asker, ask] : askers) {
        // Read anew in each round, because the first round has already raised the glove by one
        // level.
        const int level = CarStuffsHelper::GetLevel(glove);
        ask();
        // Opens a garage after the request was made, so this one has to learn of the new level
        // without having asked for it.
        EnterGarage();
        ASSERT_EQ(CarStuffsHelper::GetLevel(glove), level) << asker << ": the advert is still pending";
        // The car's health with the glove's old share swapped for the new one. With 500 in all and
        // a share going from 100 to 120, it becomes 520.
        const int hp = ToInt(ShownCar().HP), raised = hp - health(level) + health(level + 1);
        // Guards the checks below: if both levels gave the same health, they would pass without
        // any update.
        ASSERT_GT(raised, hp);
        mGame->TakeSounds();
        mGame->Wait(kSlowAdvert);
        ASSERT_EQ(CarStuffsHelper::GetLevel(glove), level + 1) << asker;
        EXPECT_THAT(mGame->TakeSounds(), Not(Contains("1012"))) << asker << ": it is for the screen that asked";
        EXPECT_EQ(FindNode("ParticlePos")->ChildCount(), 0) << asker;
        EXPECT_EQ(TextOf("WLR3/LevelLabel"), StringTemplate::Text("@2006", level + 1)) << asker;
        // The first look makes no taps and sees the panel just as the result left it. The others
        // rebuild it, which would bring back a stale level or a leftover comparison.
        for (const auto& [when, taps] : looks) {
            for (const std::string& path : taps) Tap(path);
            EXPECT_EQ(TextOf("HPCountLabel"), std::to_string(raised)) << asker << ", " << when;
            EXPECT_THAT(HealthBar(), ElementsAre(0, raised, 0)) << asker << ", " << when;
            EXPECT_FALSE(IsShown("HPUpIcon")) << asker << ", " << when;
        }
        EXPECT_EQ(Mounted("Left"), fmt::format("{} {}", glove.Weapon->key, level + 1)) << asker;
        LeaveGarage();
    }
}

TEST_F(GarageJourney, ALevelPaidAfterTheGarageWasLeftReachesTheCarAndTheUpgradeBarOfTheBattle) {
    constexpr float kDamage = 50;
    PrefsStore::SetInt("LevelIndex", 2);  // The first level's home screen offers no upgrades.
    SkipLessons();
    Relaunch();
    mGame->Boot();
    const StoreTemplate& glove = Offer("WLR3");
    const auto health = [&](int level) { return LevelValue(glove.Weapon->HP_1, level); };
    // One way to ask for the upgrade, with what the battle scene should then do. The garage is
    // left before its result comes, whereas the bar belongs to the scene that is still open.
    struct Asker {
        const char* name;
        std::function<void()> ask;
        bool celebrates;  // the scene that asked does, and no other
    };
    const Asker askers[] = {
        {"the garage, left since",
         [&] {
             EnterGarage();
             Tap("WLR3/UpgradeBtn");
             LeaveGarage();
         },
         false},
        {"the home screen's upgrade bar", [&] { Choose("LRItem"); }, true},
    };
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    // Two moments times two askers make four rounds, and each raises the glove by one more level.
    for (const bool running : {false, true}) {
        for (const Asker& asker : askers) {
            const std::string when = fmt::format("{}, {}", asker.name, running ? "during a run" : "at home");
            // Starts each round from a newly loaded scene, so no run, damage or effect of the
            // round before is left over.
            LoadingScene::GotoScene(kGameScene);
            AwaitReload();
            const int level = CarStuffsHelper::GetLevel(glove);
            asker.ask();
            if (running) {
                mGame->Down(Road());
                mGame->Up();
                // Puts the car below full health, so that a result which simply refilled it would
                // be noticed.
                Scene().Host().BeAttacked(kDamage, nullptr);
            }
            ASSERT_EQ(CarStuffsHelper::GetLevel(glove), level) << when << ": the advert is still pending";
            const float hp = Scene().Host().HP;
            mGame->TakeSounds();
            // Stops as soon as the level has changed. The one frame after it gives the scene time
            // to react before it is examined.
            ASSERT_TRUE(mGame->RunUntil([&] { return CarStuffsHelper::GetLevel(glove) > level; })) << when;
            mGame->Frame();

            EXPECT_EQ(std::ranges::count(mGame->TakeSounds(), "1012"), asker.celebrates ? 1 : 0) << when;
            EXPECT_EQ(bool(FindNode("levelup")), asker.celebrates) << when;
            EXPECT_EQ(Mounted("Left"), fmt::format("{} {}", glove.Weapon->key, level + 1)) << when;
            // Only the glove's share changes, and the damage stays. A car of 300 hit for 50 has
            // 250; with a share going from 100 to 120 it must show 270, not 320. Rounding waits
            // until the end, as the shares are fractions.
            const int raised = ToInt(std::round(hp - health(level) + health(level + 1)));
            EXPECT_EQ(ToInt(std::round(Scene().Host().HP)), raised) << when << ", keeping the damage taken";
            EXPECT_EQ(TextOf("LRItem/LevelLabel"), StringTemplate::Text("@3003", level + 1)) << when;

            // At home the run starts only now, so the label and the weapon are checked in a run in
            // either case.
            if (!running) {
                mGame->Down(Road());
                mGame->Up();
            }
            mGame->Wait(0.5f);
            EXPECT_EQ(TextOf("HPBase/HPLabel"), std::to_string(raised)) << when;
            EXPECT_EQ(Mounted("Left"), fmt::format("{} {}", glove.Weapon->key, level + 1)) << when;
            mGame->TakeEvents();
            // Ends the level directly, because only the event that reports the weapon level is
            // wanted.
            Scene().Map().onGameCompleted();
            const std::vector<EventParams> won = TakeLevelEvents();
            // Must stop here when the list is empty, since back() on an empty vector is undefined.
            ASSERT_FALSE(won.empty()) << when;
            EXPECT_EQ(won.back().Find("playerWeaponLevel")->Text(), fmt::format("1_{}_1", level + 1)) << when;
        }
    }
}

TEST_F(GarageJourney, WhileAnAdvertIsPendingNoOtherAdvertButtonAnswersAndAfterItsResultAllDo) {
    const StoreTemplate &glove = Offer("WLR3"), &rockets = Offer("WT2");
    // Makes the rockets the player's own without a purchase, so that their upgrade button is there
    // to be tapped.
    CarStuffsHelper::SetOpen(*rockets.Weapon);
    CarStuffsHelper::SetUnlock(*rockets.Weapon);
    const CarTemplate& car = OpenCar(1);
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    EnterGarage();
    const CarTemplate& own = *ShownRow();
    Tap("TBtn");
    Tap("WT2/Bg");
    Tap("WT2/EquipBtn");
    Tap("LRBtn");
    mGame->TakeEvents();

    Tap("WLR3/UpgradeBtn");
    // There is no show_end yet, so the advert is still running during the taps that follow.
    EXPECT_THAT(TakeAdverts(), ElementsAre("button_click", "show"));
    Tap("TBtn");
    Tap("WT2/UpgradeBtn");
    EXPECT_FALSE(IsShown("Tips"));
    PageTo(car);
    // A car's advert button is refused as quietly as a weapon's: no message, no event.
    Tap("CAdsBtn");
    EXPECT_FALSE(IsShown("Tips"));
    EXPECT_THAT(TakeAdverts(), IsEmpty());
    ASSERT_EQ(CarStuffsHelper::GetLevel(glove), 1) << "the advert is still pending";

    mGame->Wait(kSlowAdvert);
    EXPECT_THAT(TakeAdverts(), ElementsAre("show_end success"));
    EXPECT_EQ(CarStuffsHelper::GetLevel(glove), 2);
    // The refused taps were dropped and not queued: the rockets are still at level 1, no advert is
    // banked for the car, and the garage is still open.
    EXPECT_EQ(CarStuffsHelper::GetLevel(rockets), 1);
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 0);
    EXPECT_EQ(Scenes::Current(), kCarScene);

    // Pages back to the car the player owns. The limit of ten ends the loop if that car never
    // comes up.
    for (int pages = 0; ShownRow() != &own && pages < 10; ++pages) Page("LeftArrow");
    Tap("TBtn");
    Tap("WT2/UpgradeBtn");
    mGame->Wait(kSlowAdvert);
    // Given only after the rockets' advert has finished, so that upgrade could not be paid in
    // cash. The sum is just the glove's step from 2 to 3.
    Game().SetCashCount(UpgradePrice(glove, 2));
    Tap("LRBtn");
    Tap("WLR3/UpgradeBtn");
    EXPECT_THAT(TakeEvents("quilbo_game_bufflevelup", {"unlockid", "bef", "af", "moneytype"}),
                ElementsAre(rockets.Weapon->key + " 1 2 ads", glove.Weapon->key + " 2 3 cash"));
    PageTo(car);
    Tap("CAdsBtn");
    // The car's advert ends in a ride, so this wait spans both the slow advert and the scene
    // change.
    Arrive(kGameScene);
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 1);
    EXPECT_EQ(ShownRow(), &car);
}

TEST_F(GarageJourney, AnAdvertLendsTheCarForOneRideAndTheLastOneEarnsIt) {
    const CarTemplate& car = OpenCar(2);
    // One short of the price, so the label asks for 1 more and the next advert completes it.
    CarUnlockHelper::SetAdsCount(car.UnlockAds - 1);
    EnterGarage();
    PageTo(car);
    EXPECT_EQ(TextOf("CUnlockAdsLabel"), StringTemplate::Text("@2014", 1));
    Tap("CAdsBtn");
    Arrive(kGameScene);
    EXPECT_EQ(ShownRow(), &car);
    EXPECT_EQ(Mounted("Left"), "Glove 1") << "it rides with the player's own kit";
    EXPECT_FALSE(IsShown("CarSceneBtn"));
    ASSERT_EQ(Autoplay(), Bot::Result::won);
    Choose("FinishLayer/NextBtn");
    AwaitReload();
    // The loan ends with the level, and the player is back in car 1.
    EXPECT_EQ(ShownRow()->Index, 1);

    EnterGarage();
    PageTo(car);
    // With enough adverts banked there is nothing left to watch or buy, and only the claim button
    // remains. Claiming uses up the whole count.
    EXPECT_FALSE(IsShown("CAdsBtn") || IsShown("CDiamondBtn"));
    Tap("CGotBtn");
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 0);
    ExpectOwnedAfterARestart(car);
}

TEST_F(GarageJourney, DiamondsBuyACarOutrightOrOnlyItsMissingAdverts) {
    const CarTemplate &first = OpenCar(2), &second = OpenCar(2);
    const int advert = GlobalTemplate::Int("AdsPrice");
    // The first car is credited with the advert already banked, the second with none. At 20
    // diamonds an advert and 3 adverts for each car, that is 40 and then 60. The purse holds
    // exactly the sum and must end at 0.
    const int topUp = advert * (first.UnlockAds - 1), outright = advert * second.UnlockAds;
    CarUnlockHelper::SetAdsCount(1);
    Game().SetDiamondCount(topUp + outright);
    EnterGarage();
    for (const CarTemplate* car : {&first, &second}) {
        PageTo(*car);
        Tap("CDiamondBtn");
    }
    EXPECT_THAT(TakeUnlocks(), ElementsAre(fmt::format("buy {} {}", first.key, topUp),
                                           fmt::format("buy {} {}", second.key, outright)));
    EXPECT_EQ(TextOf("DiamondLabel"), "0");
    ExpectOwnedAfterARestart(second);
}

TEST_F(GarageJourney, ARewardCarIsNotForSaleAndIsReadyToDriveOnceItIsClaimed) {
    const auto days = SigninTemplate::Lis();
    // The member itself is the test, so this finds the first day with a car that is not null. The
    // result is used unchecked: the table has to contain such a day.
    const auto carDay = std::ranges::find_if(days, &SigninTemplate::carReward);
    const int index = (*carDay)->carReward->Index;
    // The position of that day equals the number of days before it, so with that many sign-ins
    // done the next one brings the car. Position 6, for example, means six are behind the player.
    Game().SetSigninTimes(static_cast<int>(carDay - days.begin()));
    // Moves the clock on by a day before the relaunch, so that a sign-in is due.
    mOptions.now += std::chrono::days(1);
    Relaunch();
    mGame->Boot();
    // Fetched again by index, as the templates were first read before the relaunch.
    const CarTemplate& car = CarTemplate::ByIndex(index);

    EnterGarage();
    for (int shown = 1; shown < index; ++shown) Page("RightArrow");
    EXPECT_EQ(TextOf("CUnlockLevelLabel"), StringTemplate::Text("@2013_1"));
    EXPECT_FALSE(IsShown("CUnlockAds"));
    LeaveGarage();
    Choose("SigninBtn");
    Choose("SigninPanel/get");

    EnterGarage();
    PageTo(car);
    ExpectOwnedAfterARestart(car);
}

TEST_F(GarageJourney, BankedAdvertsServeAnyCarAndTheRestStaysBanked) {
    const CarTemplate &first = OpenCar(1), &second = OpenCar(1);
    // Enough for both cars and one over. With prices of 3 and 4 the bank goes from 8 to 5 to 1.
    CarUnlockHelper::SetAdsCount(first.UnlockAds + second.UnlockAds + 1);
    EnterGarage();
    for (const CarTemplate* car : {&first, &second}) {
        PageTo(*car);
        Tap("CGotBtn");
    }
    // The trailing 0 is the money spent: an exchange costs adverts only.
    EXPECT_THAT(TakeUnlocks(), ElementsAre("exchange " + first.key + " 0", "exchange " + second.key + " 0"));
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 1);
    ExpectOwnedAfterARestart(second);
}

}  // namespace
}  // namespace playtest
