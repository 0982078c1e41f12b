#pragma once

#include <string>

namespace engine {

/// Opens an http or https address in the player's browser. Any other is refused, since addresses may come from a
/// server. A run without a window only logs it.
void OpenInBrowser(const std::string& url);

}  // namespace engine
