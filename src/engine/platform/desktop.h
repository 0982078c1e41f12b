#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/platform/window.h"

namespace engine {

/// The folder in which the system lets the game keep its files; made when it is missing.
std::filesystem::path UserDataDir(const std::string& game);
/// The name of the user's language as the engine spells them: "English", "ChineseSimplified" ...
std::string SystemLanguage();
/// The same for a language and a country code, such as "zh" and "TW". One that has no name here is "Unknown".
std::string LanguageName(std::string_view language, std::string_view country);

/// Runs frames, draws and mixes them until the window is closed or the game asks to quit. While the window lacks the
/// focus the game stands still.
void RunInWindow(Engine& engine, const Window& window);

}  // namespace engine
