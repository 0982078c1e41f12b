/*
 * Turns link markup into coloured text plus a list of byte ranges, and uses those ranges to map a
 * tap back to an address. The markup is parsed anew for the shown text and for a click, so there
 * is no stored link table to keep in step with the text. A hit raises onHrefClick, which OnCreate
 * wires to the current host.
 */
#include "core/ui/hyperlink_text.h"

#include "core/ui/ui_host.h"
#include "engine/ui/screen_space.h"

namespace core {

HyperlinkText::OutputText HyperlinkText::GetOutputText(std::string_view markup) {
    constexpr std::string_view kOpen = "<a href=", kClose = "</a>";
    OutputText output;
    for (size_t open; (open = markup.find(kOpen)) != std::string_view::npos;) {
        const size_t address = open + kOpen.size();
        const size_t addressEnd = markup.find_first_of("> \t\r\n", address);
        // An address that never ends gives npos, which makes this search fail too, so the indexing
        // below stays in range.
        const size_t close = markup.find(kClose, addressEnd);
        if (close == std::string_view::npos) break;
        if (addressEnd == address || markup[addressEnd] != '>') {  // Not a link after all.
            output.text += markup.substr(0, address);
            markup.remove_prefix(address);
            continue;
        }
        const std::string_view words = markup.substr(addressEnd + 1, close - addressEnd - 1);
        output.text.append(markup.substr(0, open)).append("<color=blue>");
        // In `a<a href=u>bc</a>` the output is 13 bytes long here, colour tag included, so the
        // link spans 13 to 15.
        output.links.push_back({output.text.size(), output.text.size() + words.size(),
                                std::string(markup.substr(address, addressEnd - address))});
        output.text.append(words).append("</color>");
        markup.remove_prefix(close + kClose.size());
    }
    output.text += markup;
    return output;
}

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), event.position);
    if (!point) return;
    for (const HyperlinkInfo& link : GetOutputText(GetText()).links)
        for (const Rect& box : BoxesOf(link.startIndex, link.endIndex))
            if (box.Contains(*point)) return onHrefClick(link.name);
}

void HyperlinkText::OnCreate() {
    Text::OnCreate();
    onHrefClick.Add(*this, &OnHyperlinkTextInfo);
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& address) {
    if (const Ref<UiHost> host = UiHost::Current()) host->OpenLink(address);
}

}  // namespace core
