#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/core.h"

namespace core {

/// Reads the text of every table, in the player's language, at the first lookup of any of them.
class ConfigManager {
public:
    /// Maps the language word ("english", "chinese" ...) to another. Set it before the first lookup.
    static inline Global<std::function<std::string(const std::string&)>> onLanguageConvert;

    /// Does nothing after its first run, even one that failed.
    static void Initialize();
    /// Chooses the language and reads the texts again; each table parses again at its next lookup.
    static void Reset();
    static std::string GetConfigText(std::string_view name);

private:
    static inline Global<bool> sInitialized;
};

}  // namespace core
