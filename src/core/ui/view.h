#pragma once

#include "core/ui/choice_gate.h"
#include "core/ui/custom_button.h"
#include "core/util/vexa_utils.h"
#include "engine/tween/tween.h"

namespace core {

/// Gives every label from `root` down whose node is named after a text key ("@...") the text of that key.
void LocalizeLabels(const Node& root);

/// Scales a node from nothing to `scale`, with a little overshoot: 0.3 s of real time, after `delay`.
Tween PopIn(Node& node, float delay = 0, float scale = 1);

/// The code behind a view template. It reaches the template's nodes through `Child` members.
class View : public Component {
public:
    /// Makes the template under `parent` and puts a new `T` on it.
    template <class T>
    static T& Make(std::string_view path, Ref<Node> parent) {
        return VexaUtils::Instantiate(path, parent).Add<T>();
    }

    /// Governs all buttons of this view.
    ChoiceGate& Gate() const { return GetNode().GetOrAdd<ChoiceGate>(); }

protected:
    /// The creation hook of a view. Its labels are localized by now.
    virtual void OnViewCreated() {}

    void OnClick(ButtonBase& button, std::function<void()> work) { button.onClick.Add(*this, std::move(work)); }
    /// For a button that leaves the view: of all such clicks and `Gate().TakeExit()` calls, only the first acts.
    void OnExitClick(ButtonBase& button, std::function<void()> work) { OnClick(button, AsExit(std::move(work))); }
    /// The same for any other way out, such as an advert's reward.
    std::function<void()> AsExit(std::function<void()> work);

private:
    void OnCreate() final;
};

/// Shows a text in the label on its node, for a label whose name is not its text key.
class LocalizedText final : public Component {
public:
    void Describe(Fields& fields) override { fields("key", mKey); }

private:
    void OnCreate() override;

    std::string mKey;
};

}  // namespace core
