// The ways to a car that is not owned yet: adverts, which are banked in one pool for all cars, and diamonds.

#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/tips.h"
#include "garage/car_scene.h"

namespace garage {

// Sorts the car into one of three states: owned, open but not owned, or not open yet. One state's
// layers show at a time. It must run again whenever mCarTemplate or the stored unlock state
// changes, as the flags and the attribute panel rely on the two booleans.
void CarScene::RefreshCarUnlockInfo() {
    IsOpenCar = CarUnlockHelper::GetIsOpen(*mCarTemplate);
    IsUnlockCar = IsOpenCar && CarUnlockHelper::GetIsUnlock(*mCarTemplate);
    ccPageBtnLayer->SetActive(IsUnlockCar);
    ccWeaponLayer->SetActive(IsUnlockCar);
    ccCUnlockLevel->SetActive(!IsOpenCar);
    ccCUnlockAds->SetActive(IsOpenCar && !IsUnlockCar);
    if (IsUnlockCar) return;
    if (IsOpenCar) return ShowCarOffer();
    const bool byReward = mCarTemplate->OpenType == CarTemplate::kOpenedByReward;
    ccCUnlockLevelLabel->SetText(StringTemplate::Text(byReward ? "@2013_1" : "@2013", mCarTemplate->OpenLevel));
}

// Adverts already banked count towards the car. If it needs 5 and 2 are banked, 3 are missing, and
// at a price of 10 each the diamond button asks for 30. Once none are missing, only the button to
// collect the car is left.
void CarScene::ShowCarOffer() {
    const int AdsNeedCount = mCarTemplate->UnlockAds;
    const int AdsGotCount = CarUnlockHelper::GetAdsCount();
    const int missing = AdsNeedCount - AdsGotCount;
    const bool earned = missing <= 0;
    ccCGotBtn.GetNode().SetActive(earned);
    ccGotLabel->SetActive(earned);
    ccCDiamondBtn.GetNode().SetActive(!earned);
    ccCAdsBtn.GetNode().SetActive(!earned);
    ccCUnlockAdsLabel.GetNode().SetActive(!earned);
    // DiamondCost keeps its old value here, which does not matter while the diamond button is
    // hidden.
    if (earned) return;

    ccCAdsBtn->StartTrackState();
    DiamondCost = GlobalTemplate::Int("AdsPrice") * missing;
    ccCUnlockAdsLabel->SetText(StringTemplate::Text("@2014", missing));
    ccCDiamondBtnLabel->SetText(std::to_string(DiamondCost));
    ccCAdsBtnLabel->SetText(StringTemplate::Text("@2016", AdsGotCount, AdsNeedCount));
}

// The template is captured at the click, and `this` is not, because by the time of the reward
// mCarTemplate may point to another car or the scene may be gone. StartTrialRide is static for the
// same reason.
void CarScene::onCAdsBtnClicked() {
    // Only this button waits for the result. The player may page on, buy the car, or leave meanwhile.
    ShowRewardedAd(*ccCAdsBtn, eAdsTag::ad_reward_game_gotAdsCount,
                   {.grant = CarUnlockHelper::AddAdsCount, .rewarded = [car = mCarTemplate] { StartTrialRide(*car); }});
}

void CarScene::StartTrialRide(const CarTemplate& car) {
    if (*LoadingScene::Loading) return;  // The player has chosen to leave, in their own car.
    EventTrial(car);
    // Set before the scene change, so that the game scene can already find it when it starts.
    GameManager::getInstance().TrialCarIndex = car.Index;
    LoadingScene::GotoScene(kGameScene);
}

void CarScene::EventTrial(const CarTemplate& car) {
    GameManager::getInstance().Track("UEvent_TrialCar", {{"key", car.key}});
}

// Charges the cost that ShowCarOffer last worked out, which is the one on the button.
void CarScene::OnCDiamondBtnClicked() {
    GameManager& game = GameManager::getInstance();
    if (game.GetDiamondCount() < DiamondCost) return Tips::Show(StringTemplate::Text("@10003"));
    game.AddDiamondCount(-DiamondCost, "BuyCar");
    // The pool drops to 0, since the banked adverts have already lowered the price.
    UnlockCar("buy", DiamondCost, 0);
    RefreshPanel();
}

// The button shows only when the pool covers the car, so the rest is not negative: 7 banked and 5
// needed leave 2 for another car.
void CarScene::OnCGotBtnClicked() {
    UnlockCar("exchange", 0, CarUnlockHelper::GetAdsCount() - mCarTemplate->UnlockAds);
}

// The order matters. The unlock is stored before RefreshCarUnlockInfo reads it back, and the car
// becomes the used one before the cells are refreshed, because they show the kit of the car in
// use.
void CarScene::UnlockCar(std::string_view unlockType, int diamondsSpent, int adsLeft) {
    SampleSound2D::PlayEffect("1006");
    CarUnlockHelper::SetIsUnlock(*mCarTemplate);
    CarUnlockHelper::SetAdsCount(adsLeft);
    GameManager::getInstance().TrackItemsUnlock(unlockType, mCarTemplate->key, diamondsSpent);
    RefreshCarUnlockInfo();
    CarIndexHelper::SetUsed(mShowCarIndex);
    FindDefaultSelectedItem(true);
}

}  // namespace garage
