/*
 * Fills the home screen's settings popup: switches from SettingToggles, a version label, and the
 * agreement and privacy texts, which open in message boxes. The app's tag and channel decide which
 * extra blocks show and so how tall the popup is; the tag also picks the wording of the texts. The
 * version label doubles as a button that counts taps towards the cheat callback.
 */
#include "progression/settings/home_setting.h"

#include "app/boot/game_application.h"
#include "app/services/ab_test_manager.h"
#include "core/text/string_template.h"
#include "core/ui/message_box.h"
#include "progression/settings/setting_toggles.h"

namespace progression {
namespace {

constexpr Vec2 kPlainSize{528, 510};
constexpr float kSupportHeight = 30;
constexpr float kAgreementHeight = 40;

constexpr int kCheatTaps = 9;
constexpr float kCheatDelay = 2;  // seconds in which a tenth tap calls it off
constexpr std::string_view kCheatCall = "OnShowCheating";

/// The store that asks for consent at the first launch, and so for texts that say how to withdraw it.
bool IsConsentStore() {
    return GameApplication::Instance().appTag() == kAgreementTag;
}

}  // namespace

HomeSetting& HomeSetting::Create(Node& parent, Callback<> cheatCb) {
    return Open("UI/Prefabs/GameScene/HomeSetting", parent,
                [&](HomeSetting& popup) { popup.CheatingCallback = cheatCb; });
}

void HomeSetting::OnViewCreated() {
    GetNode().Add<SettingToggles>();
    ccVersionLabel->SetText(StringTemplate::Text("@9002") + ABTestManager::abtValue());
    OnClick(ccCloseBtn, [this] { Hide(); });
    OnClick(*ccVersionLabel->Get<CustomButton>(), [this] { OnVersionBtnClicked(); });
    OnClick(ccuser, OnClickUser);
    OnClick(ccprivacy, OnClickPrivacy);
    RefreshUI();
}

void HomeSetting::RefreshUI() {
    const GameApplication& bridge = GameApplication::Instance();
    const bool support = bridge.channel() == Channel::android_oppo || IsConsentStore();
    const bool agreement =
        bridge.IsAppTagAnyOf({"Kalvo_an_4399", "Kalvo_an_oppo", "Kalvo_an_vivo", "Kalvo_an_mi", "Kalvo_an_tap",
                              "Kalvo_an_233", "Kalvo_an_hykb", kOwnWordingTag, kAgreementTag});
    ccsupport->SetActive(support);
    ccagreement->SetActive(agreement);
    // Each block that shows adds its own height: 510 with neither, 540 with support, 550 with
    // agreement, 580 with both.
    ccNode->SetSize(kPlainSize + Vec2(0, (support ? kSupportHeight : 0) + (agreement ? kAgreementHeight : 0)));
}

void HomeSetting::OnVersionBtnClicked() {
    // Each tap drops a pending call. Taps 1 to 8 only count, the ninth starts the delay if the
    // remote switch is on, and a tenth within it cancels. Nothing here resets the count, so later
    // taps cannot start it again.
    Cancel(kCheatCall);
    if (++mClickVersionTimes == kCheatTaps && GameApplication::Instance().GetRemoteBool("cheating", false))
        After(kCheatCall, kCheatDelay, [this] { OnShowCheating(); });
}

void HomeSetting::OnShowCheating() {
    CheatingCallback();
    Hide();
}

void HomeSetting::OnClickUser() {
    MessageBox::Create(StringTemplate::Text(IsConsentStore() ? "@9013_1" : "@9013"));
}

void HomeSetting::OnClickPrivacy() {
    MessageBox::Create(StringTemplate::Text(IsConsentStore() ? "@9012_1" : "@9012"));
}

}  // namespace progression
