#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/java.h"

namespace engine {

/// Calls a static method, without arguments or a result, of a class of the app around the game. The desktop has no
/// such app, so it only logs the call.
inline void CallActivity(std::string_view className, std::string_view method) {
    Log::Info("Native call: {}.{}", className, method);
    if (JavaClass::HasMachine()) JavaClass(className).Call(method);
}

}  // namespace engine
