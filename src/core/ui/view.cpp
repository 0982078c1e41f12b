/*
 * Fills labels with localized texts, pops nodes in and guards the exits of a view, whose labels
 * are filled before its own creation hook runs.
 */
#include "core/ui/view.h"

#include "core/text/string_template.h"
#include "engine/ui/text.h"

namespace core {

void LocalizeLabels(const Node& root) {
    for (Text& label : root.GetAllInChildren<Text>(Search::All))
        if (const std::string& name = label.GetNode().Name(); name.starts_with('@'))
            label.SetText(StringTemplate::Text(name));
}

Tween PopIn(Node& node, float delay, float scale) {
    constexpr float kSeconds = 0.3f;
    // Set at once, so that the node is invisible during the delay too.
    node.SetLocalScale(0);
    return tween::Scale(node, scale, kSeconds).Ease(Ease::OutBack).Delay(delay).RealTime();
}

std::function<void()> View::AsExit(std::function<void()> work) {
    return [this, work = std::move(work)] {
        // Asked at the click, so handlers made earlier still compete for one exit.
        if (Gate().TakeExit()) work();
    };
}

void View::OnCreate() {
    LocalizeLabels(GetNode());
    OnViewCreated();
}

void LocalizedText::OnCreate() {
    Get<Text>()->SetText(StringTemplate::Text(mKey));
}

}  // namespace core
