#pragma once

#include "app/boot/game_application.h"
#include "core/text/string_template.h"

namespace app {

/// The text of a key that one store wants worded its own way.
inline std::string StoreWording(std::string_view key) {
    const bool ownWording = GameApplication::Instance().appTag() == kOwnWordingTag;
    return StringTemplate::Text(fmt::format("{}{}", key, ownWording ? "_huawei" : ""));
}

}  // namespace app
