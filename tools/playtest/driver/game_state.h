#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace playtest {

/// The root names of the popups and dialogs that are open and not yet closing, in tree order.
std::vector<std::string> OpenPopups();

/// Crosses the finish, or wrecks the car, at once. For pictures of what follows; it proves nothing about a level.
void EndRun(bool won);

/// The answer to `state`.
engine::Json GameState();

}  // namespace playtest
