/*
 * Decides from the tables and the saved state what is worth buying, then buys it by touch on the
 * garage screen. The free functions choose a car, a weapon for a slot and an upgrade from what the
 * purse holds at that moment, so they are asked again after each purchase. `Shopper` turns their
 * answers into taps, and checks the game's state after fitting or upgrading, raising an error when
 * a tap had no effect.
 */
#include "campaign/shopper.h"

#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/config/global_template.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_space.h"
#include "playtest/driver/node_query.h"

namespace campaign {

using namespace playtest;
using namespace app;

namespace {

constexpr std::array kSlots{kSlotLR, kSlotT, kSlotFR};  // by how much of the fighting they do
// Waited out after a tap that moves the garage to another car or page, before the next tap relies
// on what is shown.
constexpr float kSettleSeconds = 0.6f;

GameManager& Game() {
    return GameManager::getInstance();
}

const CarTemplate& CarInUse() {
    return CarTemplate::ByIndex(CarIndexHelper::GetUsed(false));
}

/// The sturdiest that is owned or can be paid for.
const CarTemplate& WantedCar() {
    // Starting from the car in use means there is an answer even when nothing can be paid for.
    // Only a strictly higher `HP_1` replaces it, so a tie costs nothing.
    const CarTemplate* best = &CarInUse();
    for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index) {
        const CarTemplate& car = CarTemplate::ByIndex(index);
        // The price is counted in adverts and paid in diamonds: at an `AdsPrice` of 50, a car of 3
        // adverts costs 150.
        const bool affordable = CarUnlockHelper::GetIsOpen(car) &&
                                car.UnlockAds * GlobalTemplate::Int("AdsPrice") <= Game().GetDiamondCount();
        if ((affordable || CarUnlockHelper::GetIsUnlock(car)) && car.HP_1 > best->HP_1) best = &car;
    }
    return *best;
}

bool CostsDiamonds(const WeaponTemplate& weapon) {
    return weapon.UnlockType == WeaponTemplate::kSoldForDiamonds;
}

/// The newest of the slot that is owned or can be paid for.
const StoreTemplate& WantedWeapon(int slot) {
    std::vector<const StoreTemplate*> offers = OffersOf(kWeaponGroups[slot]);
    std::erase_if(offers, [](const StoreTemplate* offer) {
        const WeaponTemplate& weapon = *offer->Weapon;
        const int purse = CostsDiamonds(weapon) ? Game().GetDiamondCount() : Game().GetCashCount();
        // An owned weapon stays in whatever it costs, but it must be open like the rest. `max`
        // below needs at least one offer to be left.
        return !CarStuffsHelper::GetOpen(weapon) || (!CarStuffsHelper::GetUnlock(weapon) && weapon.UnlockCost > purse);
    });
    return *std::ranges::max(offers, {}, [](const StoreTemplate* offer) { return offer->Weapon->OpenLevel; });
}

bool NeedsFitting(int slot) {
    return CarStuffsHelper::GetUsedTemplate(slot) != &WantedWeapon(slot);
}

/// The cheapest that can be paid for; null for none, and while cash is being saved for a weapon.
const StoreTemplate* WantedUpgrade() {
    const StoreTemplate* cheapest = nullptr;
    int most = Game().GetCashCount();
    for (const int slot : kSlots) {
        const StoreTemplate* onSale = CarStuffsHelper::GetOpenButLock(kWeaponGroups[slot]);
        const StoreTemplate& fitted = *CarStuffsHelper::GetUsedTemplate(slot);
        // Upgrades take cash, so a newer weapon that is sold for cash stops them all, while one
        // sold for diamonds does not.
        if (onSale && onSale->Weapon->OpenLevel > fitted.Weapon->OpenLevel && !CostsDiamonds(*onSale->Weapon))
            return nullptr;

        const int level = CarStuffsHelper::GetLevel(fitted);
        // The list holds a price a level: with three prices, levels 1 to 3 can be raised and level
        // 4 is skipped.
        if (level > std::ssize(Split(fitted.Weapon->UpgradeCost_1, ","))) continue;
        if (const int price = ToInt(LevelValue(fitted.Weapon->UpgradeCost_1, level)); price <= most) {
            cheapest = &fitted;
            // A later slot must be strictly cheaper. With 500 in cash and prices of 300, 300 and
            // 200, the limit falls to 299, the second is passed over and the third wins.
            most = price - 1;
        }
    }
    return cheapest;
}

}  // namespace

void Shopper::Shop() {
    if (!IsShown("CarSceneBtn")) return;  // something is on loan
    if (&WantedCar() == &CarInUse() && std::ranges::none_of(kSlots, NeedsFitting) && !WantedUpgrade()) return;

    Go("CarSceneBtn", kCarScene);
    // The car comes first and so has the first claim on the diamonds, which some weapons cost too.
    BuyCar();
    for (const int slot : kSlots) Fit(slot);
    while (const StoreTemplate* offer = WantedUpgrade()) {
        const int level = CarStuffsHelper::GetLevel(*offer);
        Show(*offer);
        Tap(offer->key + "/Bg");
        Tap(offer->key + "/UpgradeBtn");
        // Without this check, a tap that buys nothing would make the loop choose the same upgrade
        // for ever.
        if (CarStuffsHelper::GetLevel(*offer) == level) throw Error("{} was not upgraded", offer->key);
    }
    Go("BackBtn", kGameScene);
}

void Shopper::BuyCar() {
    const CarTemplate& car = WantedCar();
    // One tap moves one car on: from index 2 to index 5 takes three.
    for (int index = CarInUse().Index; index < car.Index; ++index) {
        Tap("RightArrow");
        mDriver.Wait(kSettleSeconds);
    }
    if (CarUnlockHelper::GetIsUnlock(car)) return;
    Tap("CDiamondBtn");
    mDriver.Wait(kSettleSeconds);
}

void Shopper::Fit(int slot) {
    if (!NeedsFitting(slot)) return;
    // Kept from before the purchase, because the emptier purse afterwards could change what
    // `WantedWeapon` answers.
    const StoreTemplate& offer = WantedWeapon(slot);
    Show(offer);
    Tap(offer.key + "/Bg");
    Tap(offer.key + (CarStuffsHelper::GetUnlock(*offer.Weapon) ? "/EquipBtn" : "/BuyBtn"));
    if (CarStuffsHelper::GetUsedTemplate(slot) != &offer) throw Error("{} was not fitted", offer.key);
}

void Shopper::Show(const StoreTemplate& offer) {
    constexpr int kDragFrames = 10;

    if (!IsShown(offer.key)) {
        Tap(fmt::format("{}Btn", kWeaponGroups[offer.Slot].substr(1)));
        mDriver.Wait(kSettleSeconds);
    }
    const Vec2 cell = ScreenRect(*FindNode(offer.key + "/Bg"))->Center();
    const float width = static_cast<float>(Screen::Size().x);
    // A cell whose centre is in the middle nine tenths of the width is near enough to tap.
    if (cell.x > 0.05f * width && cell.x < 0.95f * width) return;

    const Vec2 grip{width / 2, cell.y};
    // The drag goes against the side on which the cell lies. At a width of 1000 and a cell at
    // 1200, the finger goes from 500 to 50, in ten moves of 45.
    const float reach = std::copysign(0.45f * width, grip.x - cell.x);
    mDriver.Down(grip);
    for (int frame = 1; frame <= kDragFrames; ++frame)
        mDriver.Move(grip + Vec2(reach * static_cast<float>(frame) / kDragFrames, 0));
    mDriver.Up();
    mDriver.Wait(2 * kSettleSeconds);
}

void Shopper::Tap(const std::string& path) {
    if (!IsShown(path)) throw Error("{} is not shown", path);
    mDriver.Tap(path);
}

void Shopper::Go(const std::string& button, std::string_view scene) {
    Tap(button);
    // The scene's name alone is not enough: taps must also wait until loading is over.
    if (!mDriver.RunUntil([&] { return Scenes::Current() == scene && !*LoadingScene::Loading; }))
        throw Error("{} did not lead to {}", button, scene);
}

std::string DescribeKit() {
    std::string kit = CarInUse().key;
    for (const int slot : {kSlotFR, kSlotLR, kSlotT}) {
        const StoreTemplate& offer = *CarStuffsHelper::GetUsedTemplate(slot);
        kit += fmt::format(",{}{}", offer.Weapon->key, CarStuffsHelper::GetLevel(offer));
    }
    return kit;
}

}  // namespace campaign
