#pragma once

#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "core/config/global_template.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "journeys/battle_journey.h"
#include "vehicles/weapons/weapon_helper.h"

namespace playtest {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole game at its home screen, with what tests of the garage ask of it. Prices come from the tables.
class GarageTest : public BattleJourney {
protected:
    static constexpr float kSlowAdvert = 4;  ///< seconds

    GarageTest() { mGame->Boot(); }

    /// Loads the garage afresh, from whichever scene is up.
    void Visit() {
        LoadingScene::GotoScene(kCarScene);
        Arrive(kCarScene);
        mGame->TakeEvents();
        mGame->TakeSounds();
    }
    void Arrive(std::string_view scene) {
        EXPECT_TRUE(mGame->RunUntil([&] { return Scenes::Current() == scene && !*LoadingScene::Loading; })) << scene;
    }
    /// Fails when the player could not see it.
    void Tap(const std::string& path) {
        EXPECT_TRUE(IsShown(path)) << path;
        mGame->Tap(path);
    }
    /// Waits for the attribute panel to come back.
    void Page(const std::string& arrow) {
        Tap(arrow);
        mGame->Wait(0.6f);
    }

    /// On the turntable, or on the road.
    static CarHost& ShownCar() { return *Scenes::Root().GetInChildren<CarHost>(); }
    /// `zone` is "Front", "Rear", "Left", "Right" or "Top". As "Glove 1", with its level; empty for none.
    static std::string Mounted(std::string_view zone) {
        const auto weapon = ShownCar().GetNode().Find<WeaponHelper>(fmt::format("W{}Zone", zone));
        return weapon ? fmt::format("{} {}", weapon->WeaponObj->Name(), weapon->WeaponLevel) : "";
    }

    /// The hit points that the gain, the common part and the loss of the bar reach.
    static std::array<int, 3> HealthBar() {
        const auto reach = [](std::string_view fill) {
            const float full = GameManager::GetGlobalTemplateABTString("AttributeMaxHP");
            return ToInt(std::round(FindNode(fill)->Get<Image>()->FillAmount() * full));
        };
        return {reach("HPUpPro"), reach("HPCurPro"), reach("HPDownPro")};
    }
    /// The state of the base layer of the weapon's animator on that zone, as `Mounted` names it.
    static std::string Pose(std::string_view zone) {
        const auto weapon = ShownCar().GetNode().Find<WeaponHelper>(fmt::format("W{}Zone", zone));
        return weapon && weapon->WeaponAni ? weapon->WeaponAni->CurrentState(0).name : "";
    }

    static const StoreTemplate& Offer(std::string_view key) { return StoreTemplate::Require(key); }
    /// The first side weapon that is sold for diamonds, or for cash, put on sale.
    static const StoreTemplate& OnSale(bool forDiamonds) {
        for (const StoreTemplate* offer : OffersOf("WLR")) {
            const int currency = offer->Weapon->UnlockType;
            if (currency == WeaponTemplate::kFree || (currency == WeaponTemplate::kSoldForDiamonds) != forDiamonds)
                continue;
            CarStuffsHelper::SetOpen(*offer->Weapon);
            return *offer;
        }
        throw Error("no side weapon is sold that way");
    }
    static int UpgradePrice(const StoreTemplate& offer, int level) {
        return ToInt(LevelValue(offer.Weapon->UpgradeCost_1, level));
    }
    /// The first car that needs at least so many adverts, opened.
    static const CarTemplate& OpenCar(int adverts) {
        int index = 1;
        while (CarTemplate::ByIndex(index).UnlockAds < adverts ||
               CarUnlockHelper::GetIsOpen(CarTemplate::ByIndex(index)))
            ++index;
        CarUnlockHelper::SetOpen(CarTemplate::ByIndex(index));
        return CarTemplate::ByIndex(index);
    }
    static const CarTemplate& OwnCar(int index) {
        const CarTemplate& car = CarTemplate::ByIndex(index);
        CarUnlockHelper::SetOpen(car);
        CarUnlockHelper::SetIsUnlock(car);
        return car;
    }

    /// Those parameters of each event of that name since events were last taken, joined by spaces.
    std::vector<std::string> TakeEvents(std::string_view name, std::initializer_list<std::string_view> keys) {
        std::vector<std::string> lines;
        for (const AnalyticsEvent& event : mGame->TakeEvents()) {
            if (event.name != name) continue;
            std::vector<std::string> values;
            for (const std::string_view wanted : keys)
                for (const auto& [key, value] : event.params)
                    if (key == wanted) values.push_back(value.Text());
            lines.push_back(Join(values, " "));
        }
        return lines;
    }
};

}  // namespace playtest
