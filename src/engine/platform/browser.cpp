/*
 * Hands a web address to the system's browser through SDL.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {

void OpenInBrowser(const std::string& url) {
    // Only the check uses this copy; the address is opened as given, since its path may depend on
    // case.
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        return Log::Warning("Not a web address: {}", url);
    Log::Info("Opening {}", url);
    const char* display = SDL_GetCurrentVideoDriver();
    // The name is null when SDL's video was not started.
    if (display == nullptr || std::string_view(display) == "offscreen") return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser did not open: {}", SDL_GetError());
}

}  // namespace engine
