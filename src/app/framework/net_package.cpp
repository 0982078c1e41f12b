/*
 * Supplies the default JSON behaviour of packages and strict conversions from text, which raise an
 * error instead of returning a substitute value.
 */
#include "app/framework/net_package.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace app {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text) {
    if (!value) throw Error("\"{}\" is not a number", text);
    return *value;
}

}  // namespace

Json INetPackage::ToJson() const {
    return nullptr;
}

void INetPackage::SerializeFromJson(const std::string& text) {
    // Ends in the virtual Json overload, so a package that overrides that one is filled from text
    // too.
    SerializeFromJson(ParseJson(text, "a package"));
}

double StringConvertPackege::To_double(std::string_view text) {
    return Require(TryParseDouble(text), text);
}

bool StringConvertPackege::To_bool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") throw Error("\"{}\" is neither true nor false", text);
    return word == "true";
}

uint8_t StringConvertPackege::To_byte(std::string_view text) {
    const int value = ParseInt(text);
    // Checked before the cast, which would wrap: "256" would become 0 and "-1" would become 255.
    if (!std::in_range<uint8_t>(value)) throw Error("\"{}\" does not fit a byte", text);
    return static_cast<uint8_t>(value);
}

int64_t StringConvertPackege::To_long(std::string_view text) {
    return Require(TryParseInt64(text), text);
}

}  // namespace app
