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

void CarScene::WeaponLevelUpCallback(WeaponItem& item, const std::string& type, bool needSound) {
    // An advert pays late: by then the player may have previewed another weapon, or paged to a car that carries
    // something else. Only the show car is spared the level then; the panel and the celebration are not.
    if (const Page* page = PageOf(type); page && IsUnlockCar && page->selected == &item)
        mCar->AddSlotLevel(SlotOf(*page));
    ReinitAttributeLayerUnderPreviews();
    if (needSound) SampleSound2D::PlayEffect("1012");
    GameManager::PlayITOEffect("levelup", *ccParticlePos, kLevelUpEffectSeconds);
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
    mHP->SetEquipped(mCar->HP, IsOpenCar);
    mPower->SetEquipped(mCar->Power, IsOpenCar);
}

// The baseline is the car with the weapons that it is fitted with. A preview is taken off while that is read, and
// is then compared with it again.
void CarScene::ReinitAttributeLayerUnderPreviews() {
    std::vector<const Page*> previews;
    if (IsUnlockCar)
        for (const Page& page : mPages)
            if (page.selected && page.selected != page.equipped) previews.push_back(&page);
    for (const Page* page : previews)
        mCar->RefreshWeapon(page->equipped ? page->equipped->mIndex : 0, page->code, false);
    ReinitAttributeLayer();
    if (previews.empty()) return;
    for (const Page* page : previews) mCar->RefreshWeapon(page->selected->mIndex, page->code, false);
    RefreshAttributeLayer();
}

void CarScene::RefreshAttributeLayer() const {
    mHP->Compare(mCar->HP);
    mPower->Compare(mCar->Power);
}

}  // namespace garage
