#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace engine {

/// A choice among texts. A click opens a copy of its list over everything else, with one item for each option; a click
/// on an item or beside the list closes it.
class Dropdown : public Widget, public PressHandler {
public:
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return mOptions; }
    /// Chooses the first, without raising `onValueChanged`.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return mValue; }
    /// Clamped. A change raises `onValueChanged`.
    void SetValue(int index);

    bool IsOpen() const { return bool(mOverlay); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& /*event*/) override { Open(); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override { Close(); }

    void ShowCaption();
    void FillList(Node& list);

    Ref<Text> mCaption;
    Ref<Node> mList;
    Ref<Toggle> mItem;
    std::vector<std::string> mOptions;
    int mValue = 0;
    Ref<Node> mOverlay;
};

}  // namespace engine
