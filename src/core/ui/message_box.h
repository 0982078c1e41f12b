#pragma once

#include "core/ui/text_dialog.h"

namespace core {

/// A long text over everything else, with one button that closes it.
class MessageBox final : public TextDialog {
public:
    static MessageBox& Create(std::string description);

private:
    void OnViewCreated() override;
    void OnClickConfirm() { GetNode().Destroy(); }

    Child<CustomButton> ccconfirm{this, "confirm"};
};

}  // namespace core
