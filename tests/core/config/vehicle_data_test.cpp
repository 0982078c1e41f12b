/*
 * Checks the shipped car, weapon, store and AI tables against one another, so that an edit to the
 * data that breaks a link fails here and not in play. No rows are provided by the tests: they walk
 * the real tables, follow the references between rows, and look up icons in the atlas and names in
 * the string table. Most checks print the key of the row at fault.
 */
#include <set>

#include "core/config/tables.h"
#include "core/text/string_template.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace core {
namespace {

/// The car and weapon tables as they are shipped.
class VehicleData : public EngineTest {
protected:
    static bool HasIcon(const std::string& name) {
        return Resources::LoadJson("UI/Atlas/Icons")->at("sprites").contains(name);
    }
};

TEST_F(VehicleData, EveryPlayerCarMountsEveryWeaponOnOffer) {
    // Indexed by an offer's Slot, which must be 0 to 2. An offer in slot 0 needs two rows for each
    // car, one for mount F and one for B.
    constexpr std::string_view kMountsOfSlot[] = {"FB", "LR", "T"};
    // Car indices start at 1, and CarCount itself is included.
    for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index) {
        const CarTemplate& car = CarTemplate::ByIndex(index);
        // Compares addresses: the host row must point at this very car row, not at an equal one.
        EXPECT_EQ(HostTemplate::ByIndex(index).car, &car);
        EXPECT_TRUE(HasIcon(car.Icon) && StringTemplate::Tem(car.Name)) << car.key;
        for (const StoreTemplate* offer : StoreTemplate::Lis()) {
            for (char mount : kMountsOfSlot[offer->Slot]) {
                const CarStuffTemplate* row = CarStuffTemplate::ByMount(car, mount, offer->Index);
                EXPECT_TRUE(row && row->Weapon == offer->Weapon) << car.key << ' ' << mount << ' ' << offer->key;
            }
        }
    }
}

TEST_F(VehicleData, TheFirstCarAndItsKitAreFree) {
    const CarTemplate& car = CarTemplate::ByIndex(1);
    EXPECT_TRUE(car.OpenType != CarTemplate::kOpenedByReward && car.OpenLevel == 0 && car.UnlockAds == 0);
    for (const char* offer : {"WFR1", "WLR3", "WT1"}) {
        const WeaponTemplate& weapon = *StoreTemplate::Require(offer).Weapon;
        EXPECT_TRUE(weapon.OpenLevel == 0 && weapon.UnlockType == WeaponTemplate::kFree) << offer;
    }
    EXPECT_EQ(StoreTemplate::Require("WLR3").Weapon->Type, 4) << "only the ram ends the side weapon's lesson";
}

TEST_F(VehicleData, EveryWeaponTypeIsOnOfferOrOnAnAiCar) {
    std::set<int> types;
    for (const StoreTemplate* offer : StoreTemplate::Lis()) {
        const WeaponTemplate& weapon = *offer->Weapon;
        EXPECT_TRUE(HasIcon(weapon.StoreIcon) && HasIcon(weapon.GiftIcon)) << weapon.key;
        EXPECT_TRUE(StringTemplate::Tem(weapon.Intro)) << weapon.key;
        // AP_1 needs one entry more than UpgradeCost_1, so four costs call for five values.
        EXPECT_EQ(Split(weapon.AP_1, ",").size(), Split(weapon.UpgradeCost_1, ",").size() + 1) << weapon.key;
        types.insert(weapon.Type);
    }
    for (const AITemplate* ai : AITemplate::Lis()) {
        // A cell is a comma-separated list whose first entry is a CarStuffTemplate key; an empty
        // cell is skipped.
        for (const std::string& cell : {ai->WL, ai->WR, ai->WT})
            if (!cell.empty()) types.insert(CarStuffTemplate::Require(Split(cell, ",")[0]).Weapon->Type);
    }
    // The match is exact both ways: a type that nothing carries any more is missed, and a new one
    // is reported as extra, so this list has to change along with the data.
    EXPECT_THAT(types, testing::ElementsAre(1, 2, 3, 4, 6, 100, 200, 230, 300, 301, 302, 330, 331, 332));
}

TEST_F(VehicleData, AiCarsAreCompleteAndTheirDistanceBandsInOrder) {
    for (const AITemplate* ai : AITemplate::Lis()) {
        SCOPED_TRACE(ai->key);
        // The && chain stops at a null car before its members are read.
        ASSERT_TRUE(ai->car && ai->car->Characters && ai->car->BGroove && ai->car->Eji && ai->car->Scf);
        // The distances must fall strictly from waiting to pursuit, except that idling and sprint
        // may be equal: 60, 40, 20, 20, 5 would pass.
        EXPECT_GT(ai->waitingDistance, ai->waitDistance);
        EXPECT_GT(ai->waitDistance, ai->idlingDistance);
        EXPECT_GE(ai->idlingDistance, ai->sprintDistance);
        EXPECT_GT(ai->sprintDistance, ai->pursuitDistance);
        EXPECT_GT(ai->pursuitDistance, -50);
    }
}

}  // namespace
}  // namespace core
