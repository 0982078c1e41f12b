#pragma once

#include <string>

#include "app/app.h"
#include "core/ui/text_dialog.h"

namespace app {

/// The dialog with the user agreement and the privacy policy. Refusing quits the app.
class MessageAgree final : public TextDialog {
public:
    /// Runs `agreeCallback` at once, with no dialog, when the player has agreed before.
    static void Create(std::string description, Node& parent, Callback<> agreeCallback);
    static bool agreed();

private:
    void OnViewCreated() override;
    void OnClickConfirm();
    void OnClickDisagreeAndQuit();

    Event<> onAgree;

    Child<CustomButton> ccconfirm{this, "confirm"};
    Child<CustomButton> ccdisagree{this, "disagree"};
};

}  // namespace app
