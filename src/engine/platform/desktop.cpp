/*
 * Asks SDL for the save folder and the user's preferred language, and maps language codes to the
 * engine's names.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include "engine/base/error.h"

namespace engine {
namespace {

// SDL allocates these results, and they must go back through `SDL_free`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "ChineseSimplified"},
};

}  // namespace

std::filesystem::path UserDataDir(const std::string& game) {
    const SdlOwned<char> path(SDL_GetPrefPath("", game.c_str()));
    if (!path) throw Error("There is no folder to save the game in ({}). Name one with --data-dir.", SDL_GetError());
    return path.get();
}

std::string SystemLanguage() {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales());
    // SDL lists the most preferred locale first and ends the list with a null language, so an
    // empty list also lands here.
    if (!locale || locale->language == nullptr) return "English";
    return LanguageName(locale->language, locale->country != nullptr ? locale->country : "");
}

std::string LanguageName(std::string_view language, std::string_view country) {
    // Must precede the table, which ignores the country: "zh" with "CN" falls through to
    // "ChineseSimplified".
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "ChineseTraditional";
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

}  // namespace engine
