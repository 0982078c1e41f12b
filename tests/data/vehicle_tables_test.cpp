/*
 * Checks the tables for cars, their figures, weapons, mounts and AI drivers, mainly by following
 * references from row to row. Player cars and store offers are also looked up the way the game
 * does, by index, slot and mount letter, and must lead back to the same row. The test of the
 * starting kit reads the player's state instead, without opening or buying anything first.
 */
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "core/util/pemba_helper.h"
#include "data/data_test.h"

namespace app {
namespace {

using testing::Each;
using VehicleTables = DataTest;

constexpr float kSpeedPerRpm = 0.03665f;

TEST_F(VehicleTables, CarsReferToWhatExists) {
    for (const CarTemplate* car : CarTemplate::Lis()) {
        SCOPED_TRACE(car->key);
        EXPECT_THAT(car->PrefabsName, IsAResource());
        // An effect may be left empty, but a name that is given must be found in the folder.
        EXPECT_THAT((std::array{car->accelerateEffect, car->driveEffect}), Each(IsEmptyOrIn("Effect/ITO/")));
        EXPECT_THAT((std::array{car->CharactersList, car->PassengersList}), Each(AreAllRows()));
    }
    for (const CharacterTemplate* figure : CharacterTemplate::Lis()) {
        EXPECT_THAT(figure->PrefabsName, IsAResource());
        EXPECT_NO_THROW(PembaHelper::GetTransform(figure->Trans)) << figure->key;
    }
    EXPECT_GE(PlayerCars().size(), 8u);
    for (const CarTemplate* car : PlayerCars()) {
        SCOPED_TRACE(car->key);
        EXPECT_THAT(car->Name, IsAText());
        EXPECT_THAT(car->Icon, IsASpriteOf(UIAtlas::Icons));
        const HostTemplate& host = HostTemplate::ByIndex(car->Index);
        // Car and host rows are paired by index alone, so a shifted row would give a car another
        // one's figures.
        EXPECT_EQ(host.car, car);
        // Keeps the top speed under 40, which allows roughly 1091 rpm: 1000 gives 36.65 and
        // passes.
        EXPECT_LT(host.mcf_max_rpm * kSpeedPerRpm, 40);
    }
}

TEST_F(VehicleTables, EveryWeaponTypeIsOnOfferOrOnAnAICar) {
    std::set<int> types;
    for (const StoreTemplate* offer : StoreTemplate::Lis()) types.insert(offer->Weapon->Type);
    // AI cars carry mounts, not offers: the part of a cell before the first comma is the key of a
    // mount, which leads to the weapon.
    for (const AITemplate* ai : AITemplate::Lis())
        for (const std::string& cell : {ai->WL, ai->WR, ai->WT})
            if (!cell.empty()) types.insert(CarStuffTemplate::Require(Split(cell, ",").front()).Weapon->Type);
    // The set is sorted, so this is the exact list. A new weapon type must be added here, and one
    // that nobody carries any more fails.
    EXPECT_THAT(types, testing::ElementsAre(1, 2, 3, 4, 6, 100, 200, 230, 300, 301, 302, 330, 331, 332));
}

TEST_F(VehicleTables, EveryOfferHasItsPicturesAndAWholeFigureForEachLevel) {
    size_t offers = 0;
    // The place of a group in kWeaponGroups is also its slot number, so reordering that list would
    // break the stored slots.
    for (int slot = 0; slot < std::ssize(kWeaponGroups); ++slot) {
        for (const StoreTemplate* offer : OffersOf(kWeaponGroups[slot])) {
            SCOPED_TRACE(offer->key);
            ++offers;
            ASSERT_NE(offer->Weapon, nullptr);
            const WeaponTemplate& weapon = *offer->Weapon;
            EXPECT_EQ(offer->Slot, slot);
            // Two offers with the same slot and index would fail here, since only one of them can
            // be found.
            EXPECT_EQ(FindOffer(slot, offer->Index), offer);
            EXPECT_THAT(weapon.Intro, IsAText());
            EXPECT_THAT((std::array{weapon.StoreIcon, weapon.GiftIcon}), Each(IsASpriteOf(UIAtlas::Icons)));
            EXPECT_EQ(Numbers(weapon.AP_1).size(), Numbers(weapon.HP_1).size());
            for (const std::string& list : {weapon.HP_1, weapon.Power_1}) {
                // The first level costs nothing, so there is one figure more than there are costs:
                // four upgrades need five figures.
                EXPECT_EQ(Numbers(list).size(), Numbers(weapon.UpgradeCost_1).size() + 1);
                for (const float figure : Numbers(list)) EXPECT_EQ(figure, std::round(figure));
            }
        }
    }
    // OffersOf finds fewer rows than the table has when a count is too low, and the offers left
    // out would skip all the checks above.
    EXPECT_EQ(offers, StoreTemplate::Lis().size()) << "the counts in the global table leave an offer out";
}

TEST_F(VehicleTables, EveryCarCanMountEveryOffer) {
    // Indexed by slot: an offer of slot 0 needs a mount for F and one for B, while slot 2 needs
    // only T. A slot outside 0 to 2 makes at() throw.
    constexpr std::array<std::string_view, 3> kMountsOfSlot{"FB", "LR", "T"};
    for (const CarTemplate* car : PlayerCars()) {
        for (const StoreTemplate* offer : StoreTemplate::Lis()) {
            for (const char letter : kMountsOfSlot.at(offer->Slot)) {
                const CarStuffTemplate* mount = CarStuffTemplate::ByMount(*car, letter, offer->Index);
                // It is not enough for the mount to exist; it must carry the very weapon row that
                // the offer sells.
                EXPECT_TRUE(mount != nullptr && mount->Weapon == offer->Weapon) << car->key << letter << offer->key;
            }
        }
    }
    // Goes over all mounts, including those that no player car or offer leads to.
    for (const CarStuffTemplate* mount : CarStuffTemplate::Lis()) {
        EXPECT_NE(mount->Weapon, nullptr) << mount->key;
        for (const std::string& cell : {mount->Trans, mount->Zone}) EXPECT_NO_THROW(PembaHelper::GetTransform(cell));
    }
}

TEST_F(VehicleTables, TheFirstCarAndItsKitAreFreeAndTeachTheRam) {
    constexpr int kRam = 4;
    EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(CarTemplate::ByIndex(1)));
    for (const int slot : {kSlotFR, kSlotLR, kSlotT}) {
        const WeaponTemplate& weapon = *CarStuffsHelper::GetUsedTemplate(slot)->Weapon;
        EXPECT_TRUE(CarStuffsHelper::GetOpen(weapon) && CarStuffsHelper::GetUnlock(weapon)) << weapon.key;
    }
    // The kit in use must include a weapon of this type, and the loop at the end makes sure that
    // no other offer has it.
    EXPECT_EQ(CarStuffsHelper::GetUsedLRTemplate()->Weapon->Type, kRam);
    EXPECT_EQ(CarStuffsHelper::GetUsedTemplate(kSlotFR)->Index, 1);
    EXPECT_EQ(CarStuffsHelper::GetUsedTemplate(kSlotLR)->Index, 3);
    EXPECT_EQ(CarStuffsHelper::GetUsedTemplate(kSlotT)->Index, 1);
    for (const StoreTemplate* offer : StoreTemplate::Lis())
        if (offer != CarStuffsHelper::GetUsedLRTemplate()) EXPECT_NE(offer->Weapon->Type, kRam) << offer->key;
}

TEST_F(VehicleTables, AICarsAreCompleteAndTheirDistancesInOrder) {
    for (const AITemplate* ai : AITemplate::Lis()) {
        SCOPED_TRACE(ai->key);
        // Stops here if the car is missing, because the next check reads its fields.
        ASSERT_NE(ai->car, nullptr);
        EXPECT_TRUE(ai->car->Characters && ai->car->BGroove && ai->car->Eji && ai->car->Scf);
        // The distances must shrink from waiting to pursuit. Only idling and sprint may be equal:
        // 80, 60, 40, 40, -10 passes, while 80, 60, 40, 50, -10 does not.
        EXPECT_GT(ai->waitingDistance, ai->waitDistance);
        EXPECT_GT(ai->waitDistance, ai->idlingDistance);
        EXPECT_GE(ai->idlingDistance, ai->sprintDistance);
        EXPECT_GT(ai->sprintDistance, ai->pursuitDistance);
        EXPECT_GT(ai->pursuitDistance, -50);
    }
}

}  // namespace
}  // namespace app
