#pragma once

#include "core/ui/view.h"
#include "engine/ui/text.h"

namespace core {

/// The toast: a line of text over everything, gone after two seconds of real time.
class Tips final : public View {
public:
    /// A text that comes while a toast shows is dropped.
    static void Show(std::string text);

private:
    static inline Global<Ref<Tips>> sLastTips;

    Child<Text> ccText{this, "Text"};
};

}  // namespace core
