#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that the player types. A click starts the editing; the enter key or a press elsewhere ends it.
class InputField : public Widget, public PressHandler {
public:
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return mText; }
    /// Cut to the field's length.
    void SetText(std::string_view text);
    bool IsEditing() const { return mEditing; }

    void OnPointerClick(const PointerEvent& /*event*/) override { SetEditing(true); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { SetEditing(false); }
    void OnUpdate() override;

    void SetEditing(bool editing);
    bool WasPressedElsewhere() const;
    void Show();

    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    std::string mText;
    int mMaxLength = 32;  // characters
    bool mEditing = false;
};

}  // namespace engine
