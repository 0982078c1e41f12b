/*
 * Shows the challenge's rewards and steers the run by one of three states, from which ResetUI
 * derives items, prize, buttons and selection. Starting and continuing both end in
 * OnClickContinue, which enters the challenge level. Collecting zeroes the completed count, then
 * pays: with a new car the panel shows it and closes itself, otherwise it redraws from the new
 * state and takes presses again. The gate stays closed during either delay.
 */
#include "progression/challenge/challenge_panel.h"

#include "app/boot/game_application.h"
#include "app/state/car_helpers.h"
#include "app/state/game_manager.h"
#include "app/state/payout.h"
#include "core/text/string_template.h"
#include "core/ui/tips.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "engine/store/prefs_store.h"
#include "progression/challenge/challenge_prize.h"

namespace progression {
namespace {

constexpr Color kCleared{1, 0.9f, 0, 1};
constexpr Color kPaidItem = Color::FromBytes(240, 240, 240);
constexpr Color kPaidBigItem = Color::FromBytes(206, 237, 244);
constexpr float kSelectionOverhang = 4;

// Seconds of game time.
constexpr float kPaidFade = 0.6f;
// Longer than kPaidFade, so the items reach their paid colour before OnResetState redraws the
// panel.
constexpr float kPayoutSeconds = 1;
constexpr float kCarShowSeconds = 2;

}  // namespace

ChallengePanel& ChallengePanel::Create(Node& parent, float showScale, Callback<> closeCallback, Callback<> carChanged) {
    return Open("UI/Prefabs/ChallengePanel", parent, [&](ChallengePanel& panel) {
        panel.SetShowScaleRate(showScale);
        panel.onClose = closeCallback;
        panel.onCarChanged = carChanged;
    });
}

void ChallengePanel::OnViewCreated() {
    OnExitClick(ccclose, [this] { OnCloseBtnClicked(); });
    // Bound with OnClick because the press may be refused for want of flags; OnClickChallenge
    // closes the gate itself once they suffice.
    OnClick(ccchallenge, [this] { OnClickChallenge(); });
    OnExitClick(cccontinue, OnClickContinue);
    OnExitClick(ccgetRewards, [this] { OnClickGetRewards(); });
    ccchallengeFlagCount->SetText(KMHelper::KM(ChallengeManager::cost()));
    // Only the alpha hides the car display; GrantCar fades it in.
    ccrewardShow->SetAlpha(0);
    ResetUI(ChallengeManager::instance().state());
}

void ChallengePanel::ResetUI(State state) {
    for (int i = 0; i < kLastChallengeLevel; ++i) ResetItem(i, state);
    ResetBigItem(state);
    ResetButtonState(state);
    ResetSelection(state);
}

void ChallengePanel::ResetItem(int i, State state) {
    const Node& item = ccgrids->ChildAt(i);
    item.Find<Text>("rewards")->SetText(KMHelper::KM(ChallengeReward(i).gemReward));
    // While a run waits to be started no item counts as cleared, whatever the level index;
    // otherwise index 3 colours items 0 to 2.
    if (state != State::waitChallenge && i < ChallengeManager::instance().levelIndex())
        item.Get<Image>()->color = kCleared;
}

void ChallengePanel::ResetBigItem(State state) {
    if (CarUnlockHelper::GetIsUnlock(RewardCar())) {
        UIAtlas::ShowNative(ccbigIcon, UIAtlas::Game, "end_icon_diamond");
        ccbigRewards->SetText(KMHelper::KM(ChallengeReward(kLastChallengeLevel).gemReward));
    } else {
        UIAtlas::ShowNative(ccbigIcon, UIAtlas::Icons, RewardCar().Icon);
        ccbigRewards->SetText("");
    }
    if (state == State::rewards && ChallengeManager::instance().completedLevelCount() == kChallengeLevels)
        ccbigItem->color = kCleared;
}

void ChallengePanel::ResetButtonState(State state) {
    ccchallenge.GetNode().SetActive(state == State::waitChallenge);
    cccontinue.GetNode().SetActive(state == State::challenging);
    ccgetRewards.GetNode().SetActive(state == State::rewards);
}

void ChallengePanel::ResetSelection(State state) {
    ccselected.GetNode().SetActive(state != State::rewards);
    if (state == State::rewards) return;
    // Indices 0 to 7 lie in the grid, while 8 is the big item, a node of its own. A run not yet
    // started selects level 0.
    const int level = state == State::challenging ? ChallengeManager::instance().levelIndex() : 0;
    ccselected.GetNode().SetParent(level < kLastChallengeLevel ? ccgrids->ChildAt(level) : ccbigItem.GetNode(),
                                   Keep::Local);
    // Fitted after the move, since the frame stretches over its new parent.
    ccselected->Stretch(kSelectionOverhang);
}

void ChallengePanel::OnClickChallenge() {
    GameManager& game = GameManager::getInstance();
    const int cost = ChallengeManager::cost();
    if (game.GetFlagCount() < cost) return Tips::Show(StringTemplate::Text("@26034"));

    Gate().Close();
    // Groups the writes up to the end of the scope, so the run's start and its cost are stored
    // together.
    const PrefsStore::Batch costAndStart;
    ChallengeManager::instance().Start();
    game.AddFlagCount(-cost, "challenge");
    OnClickContinue();
}

void ChallengePanel::OnClickContinue() {
    BattleScene::Enter(BattleScene::SceneMode::challenge);
}

void ChallengePanel::OnClickGetRewards() {
    GameManager& game = GameManager::getInstance();
    ChallengeManager& run = ChallengeManager::instance();
    GameApplication::Instance().TapticImpact(TapticImpactType::Heavy);

    const PrefsStore::Batch rewardsAndMark;
    // This and the car's ownership are read before they change: the count is zeroed below, and
    // GrantCar unlocks the car.
    const int cleared = run.completedLevelCount();
    const bool won = cleared >= kChallengeLevels;
    const bool winsCar = won && !CarUnlockHelper::GetIsUnlock(RewardCar());
    run.SetCompletedLevelCount(0);

    int diamonds = 0;
    // A new car replaces the last level's diamonds: nine cleared levels then pay items 0 to 7 and
    // the car, but items 0 to 8 if the car is already owned. Three cleared levels pay items 0 to
    // 2.
    for (int i = 0; i < (winsCar ? kLastChallengeLevel : cleared); ++i) diamonds += CollectItem(i);
    if (winsCar)
        GrantCar();
    else
        After(kPayoutSeconds, [this] { OnResetState(); });
    if (won) game.ResetGameData(true);
    PayDiamonds(diamonds, "challenge");
    game.Track("zv_challenge_reward", {{"challenge_lev", run.levelIndex() + 1}});
}

int ChallengePanel::CollectItem(int i) {
    const bool big = i == kLastChallengeLevel;
    Image& item = big ? *ccbigItem : *ccgrids->ChildAt(i).Get<Image>();
    tween::Tint(item, big ? kPaidBigItem : kPaidItem, kPaidFade);
    GameManager::getInstance().FlyDiamond(big ? ccbigIcon.GetNode() : item.GetNode(), false);
    return ChallengeReward(i).gemReward;
}

void ChallengePanel::GrantCar() {
    CarUnlockHelper::SetIsUnlock(RewardCar());
    onCarChanged();

    ccNode->SetActive(false);
    UIAtlas::ShowNative(ccrewardIcon, UIAtlas::Icons, RewardCar().Icon);
    ccrewardShow.GetNode().SetLocalScale(0.3f);
    tween::Scale(ccrewardShow.GetNode(), 1, 0.3f).Ease(Ease::OutBack);
    tween::Fade(*ccrewardShow, 1, 0.15f);
    // The gate is still closed from the collecting press, so the panel has to close itself; this
    // also runs onClose.
    After(kCarShowSeconds, [this] { OnCloseBtnClicked(); });
}

void ChallengePanel::OnResetState() {
    ResetUI(ChallengeManager::instance().state());
    Gate().Reopen();
}

void ChallengePanel::OnCloseBtnClicked() {
    onClose();
    Hide();
}

}  // namespace progression
