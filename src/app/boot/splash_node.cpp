/*
 * Plays the start-up screen as a chain in which each step starts the next: logo, health tip,
 * tracking question, hand-over. Show stores the callback and starts the logo; steps that do not
 * apply are passed over. Each path ends in GotoGameSceneCallback, run directly or handed to the
 * bridge with the question.
 */
#include "app/boot/splash_node.h"

#include "app/boot/game_application.h"
#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kLogoGrowth = 1.06f;
constexpr float kLogoGrowthSeconds = 3;
constexpr float kHealthTipSeconds = 2;
constexpr float kPictureFadeSeconds = 0.5f;
constexpr std::string_view kCountDown = "OnAttNodeClicked";

// Either the channel or the distribution tag is enough.
bool NeedsHealthTip(const VexaApplication& bridge) {
    const Channel channel = bridge.channel();
    return channel == Channel::android_vivo || channel == Channel::android_oppo || channel == Channel::android_xiaomi ||
           bridge.IsAppTagAnyOf({"Kalvo_an_hykb", "Kalvo_an_4399", "Nuvra_H5_oppo", kAgreementTag});
}

// Until the remote file has come, or when its value is of another type, the game manager's default
// decides.
bool RemoteSwitch(std::string_view key) {
    return GameApplication::Instance().GetRemoteBool(key, GameManager::getInstance().GetDefaultBool(key));
}

}  // namespace

void SplashNode::Describe(Fields& fields) {
    fields("SplashActionTime", SplashActionTime);
    fields("CountDownTime", CountDownTime);
}

void SplashNode::Show(Callback<> callback) {
    GotoGameSceneCallback = std::move(callback);

    ccattNode.GetNode().SetActive(false);
    ccattNode->alpha = 0;
    // The button stays off until the picture has fully faded in, so no tap can start the question
    // early.
    ccattButton->setEnable(false);
    ccattButton->onClick.Add(*this, [this] { OnAttNodeClicked(); });
    ccattText->SetText(StringTemplate::Text("@30018"));
    ccTagline->SetText(StringTemplate::Text("@boot_tagline"));
    cchealthTips->SetText(StringTemplate::Text("@boot_health"));
    cctaptapLogo->SetActive(GameApplication::Instance().appTag() == "Kalvo_an_tap");
    cchealthTips.GetNode().SetActive(true);
    cchealthTips->color = kWhite.WithAlpha(0);

    tween::Scale(cclogoNode.GetNode(), kLogoGrowth, kLogoGrowthSeconds);
    tween::Fade(*cclogoNode, 1, kFadeSeconds).Delay(kFadeSeconds);
    // With the default 3 seconds the logo fades in from 0.3 to 0.6 and out from 3.0 to 3.3. A
    // SplashActionTime below 0.6 would make the two fades overlap.
    tween::Fade(*cclogoNode, 0, kFadeSeconds).Delay(SplashActionTime).OnComplete(*this, [this] {
        DoActionHealthTip();
    });
}

void SplashNode::DoActionHealthTip() {
    if (!NeedsHealthTip(GameApplication::Instance())) return DoActionByRemote();
    tween::Fade(*cchealthTips, 1, kFadeSeconds).Delay(kFadeSeconds);
    // Counted from the start of this step, not from the end of the fade: 0.3 seconds of delay and
    // 0.3 of fading leave the tip fully visible for 1.4 of the 2 seconds.
    After(kHealthTipSeconds, [this] { DoActionByRemote(); });
}

void SplashNode::DoActionByRemote() {
    if (!GameApplication::Instance().NeedRequestAppTrackingTransparencyAuthorization(RemoteSwitch("attDialogState")))
        return GotoGameSceneCallback();
    // Without the picture there is nothing to tap, so the question comes at once.
    if (!RemoteSwitch("attPictureState")) return PopAttDialog();
    ccattNode.GetNode().SetActive(true);
    tween::Fade(*ccattNode, 1, kPictureFadeSeconds).OnComplete(*this, [this] {
        ccattButton->setEnable(true);
        // The timer has a name so that a tap can cancel it.
        After(kCountDown, CountDownTime, [this] { OnAttNodeClicked(); });
    });
}

void SplashNode::OnAttNodeClicked() {
    // A tap must stop the countdown, or the question would be asked a second time when it ran out.
    Cancel(kCountDown);
    PopAttDialog();
}

void SplashNode::PopAttDialog() {
    GameApplication::Instance().RequestAppTrackingTransparencyAuthorization(GotoGameSceneCallback);
}

}  // namespace app
