/*
 * Wraps nlohmann's parser and lookups so that bad text raises the engine's `Error`, while absent
 * members and unfit numbers come back as values to test.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace engine {

Json ParseJson(std::string_view text, std::string_view source) {
    // Copying, printing and walking a document all recurse, so depth is what could overflow the stack.
    constexpr int kMaxDepth = 128;
    try {
        return Json::parse(text, [&](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw Error("{}: nested deeper than {} levels", source, kMaxDepth);
            return true;
        });
    } catch (const Json::exception& error) {
        // The depth error is no `Json::exception`, so it passes this handler unchanged.
        throw Error("{}: {}", source, error.what());
    }
}

const Json& MemberOf(const Json& json, std::string_view key) {
    // Static, so that the returned reference stays valid.
    static const Json kNull;
    const auto found = json.find(std::string(key));
    return found != json.end() ? *found : kNull;
}

std::optional<int> AsInt(const Json& json) {
    if (!json.is_number_integer()) return std::nullopt;
    // Checked at full width first: 3000000000 is refused, not wrapped.
    const bool fits =
        json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>()) : std::in_range<int>(json.get<int64_t>());
    return fits ? std::optional(json.get<int>()) : std::nullopt;
}

}  // namespace engine
