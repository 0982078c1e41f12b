#pragma once

#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/base/json.h"

// Reading what the cross-promotion service answers. Whatever is missing or of the wrong kind raises an error.
namespace app::more_game {

/// Has an integer "code".
Json ParseAnswer(std::string_view body);
/// Its code is 0 and it has data.
bool Succeeded(const Json& answer);

std::string ReadText(const Json& object, std::string_view key);
/// A JSON number, or a text of digits.
int64_t ReadNumber(const Json& object, std::string_view key);

}  // namespace app::more_game
