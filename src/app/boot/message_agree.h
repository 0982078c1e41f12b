#pragma once

#include <string>

#include "app/app.h"
#include "core/ui/view.h"
#include "engine/ui/text.h"

namespace app {

/// The one distribution whose players must accept the terms before anything else starts.
inline constexpr std::string_view kAgreementTag = "Nuvra_an_hwgame";

/// The dialog with the user agreement and the privacy policy. Refusing quits the app.
class MessageAgree final : public View {
public:
    /// Runs `agreeCallback` at once, with no dialog, when the player has agreed before.
    static void Create(std::string description, Node& parent, Callback<> agreeCallback);
    static bool agreed();

private:
    void OnViewCreated() override;
    void SetContent(std::string description);
    void OnClickConfirm();
    void OnClickDisagreeAndQuit();

    Event<> onAgree;

    Child<CustomButton> ccconfirm{this, "confirm"};
    Child<CustomButton> ccdisagree{this, "disagree"};
    Child<RectTransform> ccContent{this, "Content"};
    Child<Text> ccText{this, "Text"};
};

}  // namespace app
