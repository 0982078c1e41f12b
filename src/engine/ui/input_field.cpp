/*
 * Keeps the player's string and mirrors it in a label, with a blinking caret while editing. An
 * update during editing joins the frame's typing to the string, takes off the backspaces and
 * passes the result to SetText, which cuts it to the limit and redraws through Show. SetEditing is
 * the one way in and out of editing.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/input.h"
#include "engine/time/time.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// While it blinks off, the caret keeps its room, or a centred text would jitter.
constexpr std::string_view kCaretOn = "|";
constexpr std::string_view kCaretOff = "<color=#00000000>|</color>";
constexpr double kBlinkPeriod = 1;  // seconds

}  // namespace

void InputField::SetText(std::string_view text) {
    mText = text.substr(0, BytesOfCharacters(text, mMaxLength));
    Show();
}

void InputField::Describe(Fields& fields) {
    fields("label", mLabel);
    fields("placeholder", mPlaceholder);
    fields("text", mText);
    fields("maxLength", mMaxLength);
}

void InputField::OnUpdate() {
    if (!mEditing) return;
    Input::SetWantsText(true);
    const std::string typed = mText + Input::Typed();
    // Typing goes in before the backspaces come off: "ab" with "c" typed and two presses leaves
    // "a".
    SetText(typed.substr(0, BytesOfCharacters(typed, CountCharacters(typed) - Input::TimesPressed(Key::Backspace))));
    if (Input::WasPressed(Key::Enter) || WasPressedElsewhere()) SetEditing(false);
}

void InputField::SetEditing(bool editing) {
    // A repeated request stops here, so disabling a field after enter does not raise onEndEdit
    // twice.
    if (std::exchange(mEditing, editing) == editing) return;
    Input::SetWantsText(editing);
    Show();
    if (!editing) onEndEdit(mText);
}

bool InputField::WasPressedElsewhere() const {
    return std::ranges::any_of(Input::FingerEvents(), [&](const FingerEvent& event) {
        if (event.kind != FingerEvent::Kind::Down) return false;
        const Ref<Node> hit = HitTest(event.position);
        // A press that hits nothing also counts as elsewhere.
        return !hit || !hit->IsWithin(GetNode());
    });
}

void InputField::Show() {
    const bool lit = std::fmod(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod / 2;
    if (mLabel) mLabel->SetText(mText + std::string(!mEditing ? "" : lit ? kCaretOn : kCaretOff));
    if (mPlaceholder) mPlaceholder->SetActive(mText.empty() && !mEditing);
}

}  // namespace engine
