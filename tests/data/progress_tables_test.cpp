/*
 * Checks the tables that carry a player forward: themes, levels, gift boxes, the challenge,
 * sign-in days and urgent tasks. Cells that hold lists are split and counted against each other,
 * because the game pairs them by position. The gift box test is the one that changes state: it
 * walks the levels in order and opens each gift, so every step depends on the ones before it.
 */
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/item_manager.h"
#include "app/state/level_info_helper.h"
#include "core/util/pemba_helper.h"
#include "data/data_test.h"

namespace app {
namespace {

using testing::Contains;
using testing::Each;
using ProgressTables = DataTest;

/// The vehicle types that a level's cars have, by their own rows or by the level's list.
std::set<std::string> VehicleTypes(const LevelInfoTemplate& level) {
    // Commas are turned into underscores first, so that one split yields the cars of every wave:
    // "3,4_5" becomes 3, 4 and 5. A set is enough, as callers only ask whether a type occurs.
    std::set<std::string> types;
    for (const std::string& key : Split(Replace(level.AIs, ",", "_"), "_"))
        types.insert(AITemplate::Require(key).VehicleType);
    for (const std::string& type : Split(level.SpecificType, "_")) types.insert(type);
    return types;
}

TEST_F(ProgressTables, ThemesHoldTheLevels) {
    EXPECT_GE(ItemManager::Instance().TotalLevel, 50);
    for (const ThemeTemplate* theme : ThemeTemplate::Lis()) EXPECT_THAT(theme->LevelsList, AreAllRows()) << theme->key;
    // Only the themes that the item manager lists need an icon; the challenge's theme is kept out
    // of that list.
    for (const ThemeTemplate* theme : ItemManager::Instance().ThemesInfo)
        EXPECT_THAT(theme->Icon, IsASpriteOf(UIAtlas::Game));
}

TEST_F(ProgressTables, LevelRowsAreComplete) {
    for (const LevelInfoTemplate* level : LevelInfoTemplate::Lis()) {
        SCOPED_TRACE(level->key);
        EXPECT_THAT(level->JsonName, IsAResource());
        EXPECT_THAT("Entities/Map/Skybox/" + level->SkyBox, IsAResource());
        EXPECT_THAT(level->TireEffectName, IsEmptyOrIn("Effect/ITO/"));
        EXPECT_THAT(level->TraceEffectName, IsEmptyOrIn("Effect/TireTrace/"));
        EXPECT_THAT(level->UrgentTaskList, AreAllRows());
        EXPECT_NO_THROW(PembaHelper::GetColorByString(level->FogColor));

        const std::vector<std::string> waves = Split(level->AIs, "_"), directions = Split(level->AIsDirection, "_");
        // This has to stop the test, because the loop below uses the index of a wave for the
        // directions too.
        ASSERT_EQ(directions.size(), waves.size());
        size_t cars = 0;
        for (size_t wave = 0; wave < waves.size(); ++wave) {
            const size_t size = Split(waves[wave], ",").size();
            EXPECT_LE(size, 9u);
            // Each car of a wave needs a direction of its own, so a wave "3,4" goes with two
            // numbers.
            EXPECT_EQ(Numbers(directions[wave]).size(), size);
            cars += size;
        }
        // The types are one flat list over all waves: "3,4_5" needs three entries, such as "1_1_2"
        // by count alone.
        EXPECT_EQ(Split(level->SpecificType, "_").size(), cars);
        const std::set<std::string> types = VehicleTypes(*level);
        // A level may have cars of type 1 or of type 2, but not both.
        EXPECT_FALSE(types.contains("1") && types.contains("2"));
    }
}

// Opens the gifts level by level, as a player would.
TEST_F(ProgressTables, GiftBoxesOpenEverythingAtTheLevelOnItsLabel) {
    // Starts out full, so that level 1 may begin a box of any tag.
    LevelInfoHelper::BoxProgress box{.nextRatio = LevelInfoHelper::kFull};
    const LevelInfoTemplate* previous = nullptr;
    for (int number = 1; number <= ItemManager::Instance().TotalLevel; ++number) {
        SCOPED_TRACE(number);
        const LevelInfoTemplate& level = *Game().GetLevelInfoTemplate(number);
        // The inner exchange passes the row of the level before, null at level 1, and remembers
        // this one. The outer one stores the new progress and leaves the old in before.
        const auto before = std::exchange(box, LevelInfoHelper::GetBoxTag(std::exchange(previous, &level), level));
        // The tag may change only after a full box; until then the levels must go on filling the
        // same one.
        EXPECT_TRUE(before.IsFull() || before.boxTag == box.boxTag);
        EXPECT_GE(box.nextRatio, box.curRatio);
        if (!box.IsFull()) continue;
        EXPECT_EQ(LevelInfoHelper::GetBoxTag(level), box.boxTag) << "a full box is written as exactly 100";
        EXPECT_FALSE(VehicleTypes(level).contains("2"));
        if (box.boxTag == "car") {
            // The car on offer must be the one whose OpenLevel is this very level. Opening it
            // afterwards makes way for the next car; without that, the same one would come up at
            // the next car box.
            const CarTemplate* car = CarUnlockHelper::GetCanOpenCar();
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(car->OpenLevel, number);
            CarUnlockHelper::SetOpen(*car);
        } else if (box.boxTag != "cash" && box.boxTag != "diamond") {
            // Cash and diamonds open nothing, so any other tag is taken as the name of a weapon
            // group.
            const StoreTemplate* offer = CarStuffsHelper::GetCanOpenWeapon(box.boxTag);
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->Weapon->OpenLevel, number);
            CarStuffsHelper::SetOpen(*offer->Weapon);
        }
    }
    // The last level must complete its box, or the player would be left with one that never opens.
    EXPECT_TRUE(box.IsFull());
    EXPECT_EQ(CarUnlockHelper::GetCanOpenCar(), nullptr);
    // By now every car and weapon must have been handed out; one whose OpenLevel matches no full
    // box would still be waiting here.
    for (const std::string_view group : kWeaponGroups) EXPECT_EQ(CarStuffsHelper::GetCanOpenWeapon(group), nullptr);
}

TEST_F(ProgressTables, TheChallengeHasNineLevelsOfItsOwnAndEndsInACar) {
    const ActivityChallengeTemplate& challenge = ActivityChallengeTemplate::Require("1001");
    ASSERT_NE(challenge.theme, nullptr);
    EXPECT_THAT(ItemManager::Instance().ThemesInfo, testing::Not(Contains(challenge.theme)));
    // Theme levels, rewards and level parameters belong together one by one, so all three lists
    // need the same length.
    EXPECT_THAT((std::array{challenge.theme->LevelsList.size(), challenge.rewardsList.size(),
                            Numbers(challenge.levelParam).size()}),
                Each(9u));
    ASSERT_THAT(challenge.rewardsList, AreAllRows());
    const ActivityChallengeRewardTemplate& last = *challenge.rewardsList.back();
    ASSERT_NE(last.car, nullptr);
    EXPECT_EQ(last.car->OpenType, CarTemplate::kOpenedByReward);
    EXPECT_THAT(last.car->ChallengeIcon, IsASpriteOf(UIAtlas::Icons));
    EXPECT_GT(last.gemReward, 0);
}

TEST_F(ProgressTables, SigninDaysComeInFivesAndEachGivesSomething) {
    const std::vector<const SigninTemplate*> days = SigninTemplate::Lis();
    // 10 or 15 days pass, while 5 are too few and 12 do not fill the last group.
    EXPECT_TRUE(days.size() >= 10 && days.size() % 5 == 0);
    for (const SigninTemplate* day : days) {
        // A day that gives coins or gems needs its own picture; one without either must give a
        // weapon or a car.
        if (day->coinRewardCount > 0 || day->gemRewardCount > 0)
            EXPECT_THAT(day->icon, IsASpriteOf(UIAtlas::Game));
        else
            EXPECT_TRUE(day->weaponReward || day->carReward) << day->key;
    }
}

TEST_F(ProgressTables, UrgentTasksCountWhatTheGameReports) {
    using enum UrgentTaskType;
    for (const UrgentTaskTemplate* task : UrgentTaskTemplate::Lis()) {
        SCOPED_TRACE(task->key);
        EXPECT_THAT(task->type, testing::AnyOf(accelerate, beat, gem, hitObstacle));
        EXPECT_THAT(task->icon, IsASpriteOf(UIAtlas::Game));
        // The text needs this placeholder, or there is no room in it for a figure.
        EXPECT_THAT(StringTemplate::Text(task->description), testing::HasSubstr("{0}"));
    }
}

}  // namespace
}  // namespace app
