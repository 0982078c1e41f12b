#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// Keeps key order, and integers apart from reals. Sources that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Raises an error that names `source` when the text is not JSON, or is nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view source);

/// The member of that name: a JSON null when it is absent, or when `json` is no object.
const Json& MemberOf(const Json& json, std::string_view key);
/// A whole number that fits, written without fraction or exponent; nothing for any other value.
std::optional<int> AsInt(const Json& json);

}  // namespace engine
