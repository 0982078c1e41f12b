/*
 * Fits the height of the scrolled content to its text, and rewords texts for a given store tag.
 */
#include "core/ui/text_dialog.h"

#include "core/ui/ui_host.h"

namespace core {

void TextDialog::SetContent(std::string description) {
    constexpr float kRoomBelowText = 100;
    ccText->SetText(std::move(description));
    // Measured after the text is set, since the preferred height depends on it.
    ccContent->SetHeight(ccText->PreferredHeight() + kRoomBelowText);
}

std::string TextDialog::WordedFor(std::string_view storeTag, std::string description) {
    const Ref<UiHost> host = UiHost::Current();
    return host && host->AppTag() == storeTag ? Replace(description, "游戏", "应用") : std::move(description);
}

}  // namespace core
