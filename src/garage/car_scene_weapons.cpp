// What the store's cells do to the show car, and the panel that shows the outcome.

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/ui/tweens.h"
#include "garage/car_scene.h"
#include "garage/weapon_item.h"
#include "vehicles/car/car_host.h"

namespace garage {
namespace {

constexpr float kLevelUpEffectSeconds = 3;
constexpr Vec2 kPanelShown{0, -335};
constexpr Vec2 kPanelAway{-225, -335};
constexpr float kPanelSlideSeconds = 0.25f;
constexpr std::string_view kPanelSlide = "AttributeLayerAction";

}  // namespace

// A code that names no slot touches no slot, and the panel is still brought up to date.

void CarScene::OnWeaponItemSelected(WeaponItem& item, const std::string& type, bool needSound) {
    if (Page* page = PageOf(type)) {
        if (needSound) SampleSound2D::PlayEffect("1011");
        if (const Ref<WeaponItem> before = std::exchange(page->selected, item)) {
            before->SetSelected(false);
            before->RefreshItem();
        }
        item.SetSelected(true);
        item.RefreshItem();
        mCar->RefreshWeapon(item.mIndex, type, needSound);
    }
    RefreshWeaponPagesNewDot();
    RefreshAttributeLayer();
}

void CarScene::OnWeaponItemEquiped(WeaponItem& item, const std::string& type, bool needSound) {
    if (needSound) SampleSound2D::PlayEffect("1011_b");
    if (Page* page = PageOf(type)) {
        CarStuffsHelper::SetUsed(SlotOf(*page), item.mIndex);
        if (const Ref<WeaponItem> before = std::exchange(page->equipped, item)) before->RefreshItem();
        item.RefreshItem();
        RefreshFlag(*page);
    }
    ItemsButtonShowTrack();
    ReinitAttributeLayer(false);  // The car has carried the weapon since its preview.
    if (needSound) SampleSound2D::PlayEffect("1011");
}

void CarScene::WeaponLevelUpCallback(WeaponItem& /*item*/, const std::string& /*type*/, bool needSound) {
    // The show car and the panel have the level already (OnLevelStored); the scene that asked for it celebrates it.
    if (needSound) SampleSound2D::PlayEffect("1012");
    GameManager::PlayITOEffect("levelup", *ccParticlePos, kLevelUpEffectSeconds);
}

// An advert pays late: by then the player may have previewed another weapon, paged to a car that carries something
// else, or left this garage for the home screen and come back to a new one. The level is shown on the show car only
// if it carries that weapon; the panel and the cell show it whatever the player has done since.
void CarScene::OnLevelStored(const StoreTemplate& offer) {
    if (mCar->Fitted().at(offer.Slot) == offer.Index) mCar->AddSlotLevel(offer.Slot);
    for (const Ref<WeaponItem>& item : mPages.at(offer.Slot).items)
        if (item->mTemplate == &offer) item->RefreshItem();
    ReinitAttributeLayer();
}

// ---- The attribute panel ----

void CarScene::ReinitAttributeLayer(bool action) {
    if (!action) return ReinitAttributeLayer();
    const auto slide = [this](Vec2 to) {
        return tween::AnchoredMove(ccAttributeLayer, to, kPanelSlideSeconds).Ease(Ease::OutSine);
    };
    tween::Kill(kPanelSlide);
    tween::Sequence(*this)
        .Append(slide(kPanelAway))
        .Call([this] { ReinitAttributeLayer(); })
        .Append(slide(kPanelShown))
        .Id(std::string(kPanelSlide));
}

void CarScene::ReinitAttributeLayer() {
    for (int star = 0; star < ccStarLayer->ChildCount(); ++star)
        ccStarLayer->ChildAt(star).SetActive(star < mCarTemplate->Star);
    // A car that is not owned has no previews, and shows the kit that it was built with.
    CarHost::Kit fitted = mCar->Fitted();
    if (IsUnlockCar)
        for (int slot = 0; slot < std::ssize(fitted); ++slot) fitted[slot] = CarStuffsHelper::GetUsed(slot);
    const Figures baseline = CarHost::FiguresOf(*mCar->mHostTemplate, fitted);
    mHP->SetEquipped(baseline.HP, IsOpenCar);
    mPower->SetEquipped(baseline.Power, IsOpenCar);
    if (mCar->Fitted() != fitted) RefreshAttributeLayer();
}

void CarScene::RefreshAttributeLayer() const {
    mHP->Compare(mCar->HP);
    mPower->Compare(mCar->Power);
}

}  // namespace garage
