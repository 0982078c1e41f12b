/*
 * Pays the level's reward while the labels count it up. Create fills the fields and calls
 * UpdatePanel, which picks the gift, lays out the gauge and starts the timed entrance of title,
 * flag and rewards. The flag, the cash and the diamonds for kills are added at once, and their
 * counters are only for show, whereas a bonus is counted here and paid in a later step. The end of
 * the main counter calls GiftActionStart, which raises the gauge and so leads on to the buttons.
 */
#include "popups/results/finish_layer.h"

#include "app/boot/store_wording.h"
#include "core/sound/sample_sound_2d.h"
#include "popups/results/user_data.h"

namespace popups {
namespace {

constexpr int GotFlag = 1;

// The time line, in seconds of real time.
constexpr float kTitleAt = 0.35f;
constexpr float kFirstRowAt = 0.5f;
constexpr float kFirstCountAt = 1.25f;
constexpr float kSecondRowLag = 0.15f;
constexpr float kCountSeconds = 0.75f;

constexpr float kTickInterval = 0.1f;  // seconds of game time
constexpr std::string_view kTickSound = "1008";

void ShowGain(Text& label, int amount) {
    label.SetText(Format("+{0}", amount));
}

void ShowKills(Text& label, int cars) {
    label.SetText(Format("×{0}", cars));
}

Tween CountUp(Text& label, int amount, float delay) {
    // Puts +0 on the label for the length of the delay, before the first counted value arrives.
    ShowGain(label, 0);
    const auto show = [&label](int counted) { ShowGain(label, counted); };
    return tween::Value(label, 0, amount, kCountSeconds, show).Linear().Delay(delay).RealTime();
}

}  // namespace

FinishLayer& FinishLayer::Create(Node& parent, bool csnad, const LevelInfoTemplate* p, const LevelInfoTemplate& c,
                                 int diamond, Callback<> adsCb, Callback<> nextCb) {
    const NativeAdSlot nativeAd{csnad};
    return Open(nativeAd.ViewPath("FinishLayer"), parent, [&](FinishLayer& popup) {
        popup.mNativeAd = nativeAd;
        popup.mLevelInfoPre = p;
        // Only the address is kept, so the template has to outlive the popup.
        popup.mLevelInfoCur = &c;
        popup.GainDiamond = diamond;
        popup.mAdsCallback = std::move(adsCb);
        popup.mNextCallback = std::move(nextCb);
        popup.UpdatePanel();
    });
}

void FinishLayer::OnViewCreated() {
    OnExitClick(ccNextBtn, [this] { OnNextBtnClicked(); });
    // The two advert buttons don't take the exit when pressed. WatchAdvert takes it with the
    // reward, so after an interrupted advert the player can still choose another way.
    OnClick(ccDiamondAdsBtn, [this] { OnDiamondAdsBtnClicked(); });
    OnExitClick(ccDiamondNoThanksBtn, [this] { OnDiamondNoThanksBtnClicked(); });
    OnClick(ccAdsBtn, [this] { OnAdsBtnClicked(); });
    OnExitClick(ccGNextBtn, [this] { OnGNextBtnClicked(); });
    OnExitClick(ccNoThanksBtn, [this] { OnNoThanksBtnClicked(); });
    // Leaves nothing to press until the gauge has risen and the chosen buttons are brought in and
    // enabled.
    for (CustomButton& button : GetNode().GetAllInChildren<CustomButton>(Search::All)) Stow(button);
    ccNextLabel->SetText(StoreWording("@4004"));
}

void FinishLayer::UpdatePanel() {
    ScaleRatio = Get<UserData>()->FinishLayer_GlobleLocalScale;
    IsDiamond = GainDiamond > 0;

    // Has to come before the calls below, which read the BoxTag, IsBox, IsFull and car or weapon
    // that it sets. ShowGauge also needs IsDiamond from the line above.
    ChooseGift(LevelInfoHelper::GetBoxTag(mLevelInfoPre, *mLevelInfoCur));
    ShowGauge();
    UpdateGiftLayer();
    ShowTitle();
    AddFlag(kTitleAt);
    CountRewards();
    InitDynamicTimesLayer();
    mNativeAd.ShowNativeAd(eAdsTag::native_end);
}

void FinishLayer::ShowTitle() {
    const int level = GameManager::getInstance().CurrentLevel;
    ccLevelLabel->SetText(IsDiamond ? StringTemplate::Text("@4013") : StringTemplate::Text("@4001", level));
    PopIn(ccNLabelNode, kTitleAt, ScaleRatio);
}

void FinishLayer::AddFlag(float delay) {
    GameManager& game = GameManager::getInstance();
    ccNFlagNode->SetActive(game.FlagShow());
    // A flag that isn't shown isn't paid either.
    if (!ccNFlagNode->IsActive()) return;

    ShowGain(ccFlagLabel, GotFlag);
    PopIn(ccNFlagNode, delay, ScaleRatio);
    game.ShowFlagAddtionAction(GotFlag, kHudCountSeconds, delay + kHudCountDelay);
    game.AddFlagCount(GotFlag, "finish");
}

void FinishLayer::CountRewards() {
    const bool IsKillAIType1 = GameManager::getInstance().KillAICountType1 > 0;
    const float lag = IsKillAIType1 ? kSecondRowLag : 0;
    // Keeps the row out of sight when there were no kills of this type.
    ccNDiamondBG->SetLocalScale(0);
    if (IsKillAIType1) PopIn(ccNDiamondBG, kFirstRowAt, ScaleRatio);
    PopIn(ccNCashBG, kFirstRowAt + lag, ScaleRatio);

    ccCashRow->SetActive(!IsDiamond);
    ccBonusRow->SetActive(IsDiamond);
    if (IsDiamond) {
        // The bonus is only counted here: what is paid depends on the player's choice.
        const float NCashBGOffsetY = Get<UserData>()->FinishLayer_NCashBGPosOffsetY;
        ccNCashBG->SetLocalPosition(ccNCashBG->LocalPosition() + NCashBGOffsetY * kUp);
        return StartMainCounter(ccN2DiamondLabel, GainDiamond, kFirstCountAt + lag);
    }
    PayCash(kFirstCountAt + lag);
    // This counter runs from 1.25 s to 2 s, and the one in PayCash from 1.4 s to 2.15 s. Only the
    // later one has a completion step, so the gauge starts once, after both.
    if (IsKillAIType1) PayCarriers(kFirstCountAt);
}

void FinishLayer::PayCash(float countDelay) {
    GameManager& game = GameManager::getInstance();
    // A base sum plus a rate for each kill: with a base of 50 and a rate of 10, 7 kills would give
    // 120.
    const int GotCash =
        GlobalTemplate::Int("LowCashCount") + GlobalTemplate::Int("CashPerKill") * game.KillAICountTotal;
    game.ShowCashAddtionAction(GotCash, kHudCountSeconds, countDelay);
    game.AddCashCount(GotCash, "Finish");
    ShowKills(ccN1KillCountLabel, game.KillAICountTotal);
    StartMainCounter(ccN1GotCashLabel, GotCash, countDelay);
}

void FinishLayer::PayCarriers(float countDelay) {
    GameManager& game = GameManager::getInstance();
    const int diamonds = GlobalTemplate::Int("SpecificCar1Award") * game.KillAICountType1;
    game.ShowDiamondAddtionAction(diamonds, kHudCountSeconds, countDelay);
    game.AddDiamondCount(diamonds, "Finish");
    ShowKills(ccNDKillCountLabel, game.KillAICountType1);
    CountUp(ccNDGotDiamondLabel, diamonds, countDelay);
}

void FinishLayer::StartMainCounter(Text& label, int amount, float delay) {
    const auto tick = [this] {
        mSinceTick += Time::Delta();
        if (mSinceTick < kTickInterval) return;
        // Subtracting keeps the remainder, so the rhythm doesn't drift: a sum of 0.13 s plays a
        // sound and carries 0.03 s over.
        mSinceTick -= kTickInterval;
        SampleSound2D::PlayEffect(kTickSound);
    };
    CountUp(label, amount, delay).OnUpdate(*this, tick).OnComplete(*this, [this] { GiftActionStart(); });
}

}  // namespace popups
