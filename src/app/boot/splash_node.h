#pragma once

#include "app/app.h"
#include "core/ui/custom_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace app {

/// The start-up screen: the logo, a health tip where a store asks for one, and the tracking question where the platform
/// has one. Then it hands over.
class SplashNode final : public Component {
public:
    Child<> ccCanvas{this, "Canvas"};

    void Show(Callback<> callback);

    void Describe(Fields& fields) override;

private:
    void DoActionHealthTip();
    void DoActionByRemote();
    void OnAttNodeClicked();
    void PopAttDialog();

    float SplashActionTime = 3;  // seconds until the logo fades out
    float CountDownTime = 3;     // seconds that the picture before the tracking question waits for a tap
    Callback<> GotoGameSceneCallback;

    Child<CanvasGroup> cclogoNode{this, "logoNode"};
    Child<> cctaptapLogo{this, "taptapLogo"};
    Child<Text> ccTagline{this, "Tagline"};
    Child<Text> cchealthTips{this, "healthTips"};
    Child<CanvasGroup> ccattNode{this, "attNode"};
    Child<CustomButton> ccattButton{this, "attNode"};
    Child<Text> ccattText{this, "attText"};
};

}  // namespace app
