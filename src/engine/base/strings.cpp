/*
 * Splits, joins, trims and parses text, and fills placeholders in it. All number parsing goes
 * through one template, so every type follows the same rules on blanks and signs; the Parse
 * functions only turn its empty result into an error. Replacing is a split followed by a join, and
 * so inherits how those treat empty parts.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused, rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Stopping early refuses text such as "12px". The last test refuses "inf" and "nan", which
    // std::from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever, so it skips the loop and the text comes back
    // as one part. "a,,b" split at "," gives "a", "" and "b".
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined.append(i > 0 ? separator : "").append(parts[i]);
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) return *value;
    throw Error("\"{}\" is not a whole number", text);
}

float ParseFloat(std::string_view text) {
    if (const auto value = TryParseFloat(text)) return *value;
    throw Error("\"{}\" is not a number", text);
}

std::string Fixed(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Rounding comes before formatting, which would send an exact half to the even digit: 2.5 with
    // no decimals gives "3", not "2".
    return fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);  // + 0.0: never "-0"
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string filled;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // Only one character is read between the braces, so "{10}" is left as it is. Anything but
        // a valid digit gives an index past the values, since one below '0' wraps round to a huge
        // number.
        const size_t index = braced ? static_cast<size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            // With the loop's own step this passes all three characters. The inserted value is not
            // searched for placeholders.
            i += 2;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace engine
