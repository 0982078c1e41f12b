#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// Keeps key order, and integers apart from reals. Sources that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Raises an error that names `source` when the text is not JSON, or is nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view source);

}  // namespace engine
