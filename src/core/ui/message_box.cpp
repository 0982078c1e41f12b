#include "core/ui/message_box.h"

#include "core/ui/ui_host.h"
#include "engine/ui/canvas.h"

namespace core {

MessageBox& MessageBox::Create(std::string description) {
    MessageBox& box = Make<MessageBox>("UI/Prefabs/MessageBox", VexaUtils::RootCanvas()->GetNode());
    // This distribution lists us as an app, and wants the word "game" out of the legal texts.
    if (const Ref<UiHost> host = UiHost::Current(); host && host->AppTag() == "Kalvo_an_hw")
        description = Replace(description, "游戏", "应用");
    box.SetContent(std::move(description));
    return box;
}

void MessageBox::SetContent(std::string description) {
    constexpr float kRoomBelowText = 100;
    ccText->SetText(std::move(description));
    ccContent->SetHeight(ccText->PreferredHeight() + kRoomBelowText);
}

void MessageBox::OnViewCreated() {
    OnClick(ccconfirm, [this] { OnClickConfirm(); });
}

}  // namespace core
