#pragma once

#include "core/ui/view.h"
#include "engine/ui/text.h"

namespace core {

/// A long text to scroll through, over everything else, with one button that closes it.
class MessageBox final : public View {
public:
    static MessageBox& Create(std::string description);

    void SetContent(std::string description);

private:
    void OnViewCreated() override;
    void OnClickConfirm() { GetNode().Destroy(); }

    Child<CustomButton> ccconfirm{this, "confirm"};
    Child<RectTransform> ccContent{this, "Content"};
    Child<Text> ccText{this, "Text"};
};

}  // namespace core
