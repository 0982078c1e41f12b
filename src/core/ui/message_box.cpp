/*
 * Builds the box from its template under the root canvas, sets the reworded text, and has the
 * confirm button destroy it.
 */
#include "core/ui/message_box.h"

#include "core/ui/ui_host.h"
#include "engine/ui/canvas.h"

namespace core {

MessageBox& MessageBox::Create(std::string description) {
    MessageBox& box = Make<MessageBox>("UI/Prefabs/MessageBox", VexaUtils::RootCanvas()->GetNode());
    box.SetContent(WordedFor(kOwnWordingTag, std::move(description)));
    return box;
}

void MessageBox::OnViewCreated() {
    OnClick(ccconfirm, [this] { OnClickConfirm(); });
}

}  // namespace core
