/*
 * Walks the canvases, picks the visible, non-empty texts within the given subtree, and collects a
 * readable line for each fault. A text with several faults adds several lines, one of them for
 * each missing character.
 */
#include "engine/ui/text_check.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool ReachesOffScreen(const Text& text, const CanvasPlace& place) {
    if (text.GetNode().GetInParents<Mask>()) return false;
    // One unit of slack on each side: a screen 100 wide accepts boxes from -1 to 101.
    const Rect screen{Vec2(-1), Screen::Size() + 2};
    return std::ranges::any_of(text.BoxesOf(), [&](const Rect& line) {
        const Rect box = BoxAround(line, place.ToScreen(text.GetNode()));
        return !screen.Contains(box.min) || !screen.Contains(box.Max());
    });
}

}  // namespace

std::vector<std::string> FindTextFaults(const Node& root) {
    std::vector<std::string> faults;
    WalkCanvases([&](Component& component, const CanvasPlace& place) {
        const auto* text = dynamic_cast<const Text*>(&component);
        // The cast comes first because the walk also meets components that are not texts, and the
        // later conditions dereference the result.
        if (text == nullptr || text->GetText().empty() || place.alpha <= 0 || !text->GetNode().IsWithin(root)) return;
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} (\"{}\") {}", text->GetNode().Path(), text->GetText(), fault));
        };
        if (text->Overflows()) report("overflows its rectangle");
        if (ReachesOffScreen(*text, place)) report("reaches off the screen");
        for (const char32_t missing : text->MissingCharacters())
            report(fmt::format("has no glyph for U+{:04X}", static_cast<uint32_t>(missing)));
    });
    return faults;
}

}  // namespace engine
