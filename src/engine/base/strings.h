#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale.
namespace engine {

/// Keeps empty parts: the empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text, but for surrounding blanks, must be the number, in range and finite.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// These raise an error that quotes the text.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// With exactly that many decimals; halves round away from zero.
std::string Fixed(double value, int decimals = 0);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);
/// Fills "{0}", "{1}" ... of a text that comes from data. Other braces stay as they are.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, {fmt::format("{}", args)...});
}

}  // namespace engine
