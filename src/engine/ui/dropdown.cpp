/*
 * Shows the chosen option and opens a temporary list to change it. `Open` puts an overlay on the
 * outermost canvas, with a transparent button that catches clicks beside the list, and fills a
 * clone of the list with one toggle per option. `Close` destroys the overlay with all that is in
 * it, so nothing of an open list is kept.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indices into the old options.
    Close();
    mOptions = std::move(options);
    mValue = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The lower bound comes last, so without options the limit of -1 still ends as 0.
    index = std::max(std::min(index, static_cast<int>(mOptions.size()) - 1), 0);
    if (std::exchange(mValue, index) == index) return;
    ShowCaption();
    onValueChanged(index);
}

void Dropdown::Open() {
    if (IsOpen() || mOptions.empty()) return;
    mOverlay = Node::Create("DropdownOverlay", Canvas::Around(GetNode())->GetNode());
    Image& blocker = mOverlay->Add<Image>();
    blocker.color = kClear;
    blocker.takesHits = true;
    blocker.Frame().Stretch();
    mOverlay->Add<Button>().onClick.Add(*this, [this] { Close(); });

    Node& list = Clone(*mList, mList->Parent());
    RectTransform& frame = RectTransform::Of(list);
    // The size is read while the clone is still under the original parent, then set again, since
    // anchors could stretch it differently under the overlay.
    const Vec2 size = frame.Size();
    list.SetParent(mOverlay);
    frame.SetSize(size);
    FillList(list);
    list.SetActive(true);
}

void Dropdown::Close() {
    if (const Ref<Node> overlay = std::exchange(mOverlay, nullptr)) overlay->Destroy();
}

void Dropdown::Describe(Fields& fields) {
    fields("caption", mCaption);
    fields("list", mList);
    fields("item", mItem);
    fields("options", mOptions);
}

void Dropdown::ShowCaption() {
    if (mCaption) mCaption->SetText(mOptions.empty() ? "" : mOptions[static_cast<size_t>(mValue)]);
}

void Dropdown::FillList(Node& list) {
    // The clone has its own copy of the item, found by name; `mItem` belongs to the original list.
    Node& model = *list.Find(mItem->GetNode().Name());
    RectTransform& content = RectTransform::Of(*model.Parent());
    const float pitch = mItem->Frame().Height();
    content.SetHeight(pitch * static_cast<float>(mOptions.size()));

    for (int index = 0; const std::string& option : mOptions) {
        Node& item = Clone(model, content.GetNode());
        item.SetName(option);
        item.GetInChildren<Text>()->SetText(option);
        RectTransform& frame = RectTransform::Of(item);
        const float top = -pitch * static_cast<float>(index);
        frame.SetAnchors({0, 1}, {1, 1});
        // Offsets count down from the top edge: with a pitch of 40, index 2 spans -120 to -80.
        frame.SetOffsets({0, top - pitch}, {0, top});

        Toggle& toggle = *item.Get<Toggle>();
        // Set before the listener is added, or marking the present choice would already close the
        // list.
        toggle.SetOn(index == mValue);
        // A click on the chosen item turns it off and also lands here: the list closes, and
        // `SetValue` finds no change.
        toggle.onValueChanged.Add(*this, [this, index](bool /*on*/) {
            Close();
            SetValue(index);
        });
        ++index;
    }
    // The model goes only after the last copy, so the list shows options alone.
    model.DestroyNow();
}

}  // namespace engine
