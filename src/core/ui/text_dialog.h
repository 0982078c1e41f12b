#pragma once

#include "core/ui/view.h"
#include "engine/ui/text.h"

namespace core {

/// A view with a long text to scroll through: the label "Text" in the scroll view's "Content".
class TextDialog : public View {
public:
    void SetContent(std::string description);

protected:
    /// Some stores list us as an app, and want the word "game" out of the legal texts. `storeTag` is such a store.
    static std::string WordedFor(std::string_view storeTag, std::string description);

private:
    Child<RectTransform> ccContent{this, "Content"};
    Child<Text> ccText{this, "Text"};
};

}  // namespace core
