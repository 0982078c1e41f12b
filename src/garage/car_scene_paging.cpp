// Paging through the cars, by the arrows and by swiping.

#include "app/boot/game_application.h"
#include "app/state/alert_dot_helper.h"
#include "core/ui/ui_atlas.h"
#include "garage/car_scene.h"

namespace garage {
namespace {

constexpr Vec2 kArrowDot{35, 35};  // on the right arrow; the left one mirrors it

// The pull of a swipe, in world units: it follows the finger up to the slack, then resists ever more.
constexpr float kPullPerCanvasUnit = 0.003f;
constexpr float kPullSlack = 0.15f;
// Approached but never reached, however long the swipe.
constexpr float kPullLimit = 0.3f;
// Must stay below the limit, or no swipe could turn a page. It is passed at a raw pull of 0.65,
// which is about 217 canvas units.
constexpr float kPullToTurnPage = 0.2f;
constexpr float kSpringBackSeconds = 0.3f;

// A hidden arrow stays active, so it must also stop taking hits, or the invisible image could
// still be tapped.
void ShowArrow(const Node& arrow, bool shown) {
    arrow.Get<CanvasGroup>()->alpha = shown ? 1 : 0;
    arrow.Get<Image>()->takesHits = shown;
}

void ShowArrowDot(const Node& arrow, bool shown, float side) {
    Node& dot = *arrow.FindChild("NewDot");
    dot.SetActive(shown);
    dot.SetLocalPosition({kArrowDot.x * side, kArrowDot.y, 0});
}

}  // namespace

// Needs mCount to be set. The marks are made once, one for each car, and RefreshCarPageLayer
// relies on there being that many.
void CarScene::InitCarPageLayer() {
    LeftArrow = AddArrow("LeftArrow", "store_slide_left", [this] { OnLeftArrowClicked(); });
    for (int car = 1; car <= mCount; ++car)
        mCarPageIndexImages.emplace_back(VexaUtils::Instantiate("UI/Prefabs/CarScene/CarPageIndex", *ccCarPageLayer));
    RightArrow = AddArrow("RightArrow", "store_slide_right", [this] { OnRightArrowClicked(); });
}

Node& CarScene::AddArrow(std::string name, std::string_view sprite, std::function<void()> onClick) {
    Node& arrow = VexaUtils::Instantiate("UI/Prefabs/CarScene/CarPageArrow", *ccCarPageLayer);
    arrow.SetName(std::move(name));
    arrow.Get<Image>()->sprite = UIAtlas::GetSprite(UIAtlas::Game, sprite);
    arrow.Get<CustomButton>()->onClick.Add(*this, std::move(onClick));
    return arrow;
}

// Cars count from 1 and the marks from 0, so car 3 lights mark 2. At the first and the last car
// the arrow that would lead nowhere is hidden.
void CarScene::RefreshCarPageLayer() {
    for (int car = 1; car <= mCount; ++car)
        mCarPageIndexImages[car - 1]->FindChild("cover")->SetActive(car == mShowCarIndex);
    ShowArrow(*LeftArrow, HasCar(mShowCarIndex - 1));
    ShowArrow(*RightArrow, HasCar(mShowCarIndex + 1));
}

void CarScene::RefreshCarPagesNewDot() {
    // The flag is cleared as it is read, so it affects a single refresh.
    const auto [left, right] = AlertDotHelper::GetCarNewStates(mShowCarIndex, std::exchange(EnterByLocate, false));
    ShowArrowDot(*LeftArrow, left, -1);
    ShowArrowDot(*RightArrow, right, 1);
}

// The index changes first because the steps after it read it. The root goes back to rest before
// the new car arrives, which ends any pull or spring-back left from the old one.
void CarScene::ChangeCarPage(int step) {
    mShowCarIndex = std::clamp(mShowCarIndex + step, 1, mCount);
    RefreshCarPageLayer();
    ShiftCarRoot(0);
    AddCar(true);
    FindDefaultSelectedItem(true);
}

// ---- Swiping ----

float CarScene::GetOffset(const PointerEvent& ped) const {
    // Valid only while a swipe is under way, since the start is dereferenced unchecked. Dividing
    // by the scale factor gives the same pull on every screen density: 200 pixels at scale 2 are
    // 100 canvas units, a raw pull of 0.3.
    const float raw = (ped.position.x - *mLastTouchScreenPosX) / ccCanvas->ScaleFactor() * kPullPerCanvasUnit;
    const float beyond = std::abs(raw) - kPullSlack;
    // At the slack both branches give 0.15, so the car does not jump. A raw 0.3 is 0.15 beyond it
    // and gives 0.3 - 0.15 / 1.15, about 0.17.
    return beyond <= 0 ? raw : std::copysign(kPullLimit - (kPullLimit - kPullSlack) / (beyond + 1), raw);
}

void CarScene::OnTouchScreenBegin(const PointerEvent& ped) {
    mLastTouchScreenPosX = ped.position.x;
}

void CarScene::OnDragScreen(const PointerEvent& ped) {
    if (!mLastTouchScreenPosX) return;
    const float offset = GetOffset(ped);
    ShiftCarRoot(offset);
    // Pulling to the right brings the previous car.
    const int step = offset > 0 ? -1 : 1;
    if (std::abs(offset) <= kPullToTurnPage || !HasCar(mShowCarIndex + step)) return;
    // Ends the swipe before the page turns. The rest of the drag and the release are then ignored,
    // so one swipe turns one page and the new car does not spring back.
    mLastTouchScreenPosX.reset();
    GameApplication::Instance().TapticImpact(TapticImpactType::Medium);
    ChangeCarPage(step);
}

void CarScene::OnTouchScreenEnd() {
    if (!mLastTouchScreenPosX) return;
    tween::Kill(*ccCarRoot);
    tween::LocalMove(ccCarRoot, CarRootPosition, kSpringBackSeconds).Ease(Ease::OutBounce);
}

void CarScene::ShiftCarRoot(float offset) {
    tween::Kill(*ccCarRoot);
    // Measured from the rest position, not the present one, so that repeated drag events do not
    // add up.
    ccCarRoot->SetLocalPosition(CarRootPosition + kForward * offset);
}

}  // namespace garage
