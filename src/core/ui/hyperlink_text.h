#pragma once

#include "core/core.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace core {

/// A label that shows `<a href=address>words</a>` in blue, and opens the address when the words are tapped.
class HyperlinkText final : public Text, public PressHandler {
public:
    using HrefClickEvent = Event<const std::string&>;

    struct HyperlinkInfo {
        size_t startIndex, endIndex;  ///< the words, in bytes of the shown text; the end is not included
        std::string name;             ///< the address
    };
    struct OutputText {
        std::string text;
        std::vector<HyperlinkInfo> links;
    };

    /// Gets the address of a tapped link.
    HrefClickEvent onHrefClick;

    /// Turns the link markup into colour tags.
    static OutputText GetOutputText(std::string_view markup);
    const std::string& GetHyperlinkInfo() const { return GetText(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    std::string ShownText() const override { return GetOutputText(GetText()).text; }
    static void OnHyperlinkTextInfo(const std::string& address);
};

}  // namespace core
