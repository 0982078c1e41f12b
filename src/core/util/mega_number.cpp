#include "core/util/mega_number.h"

#include <charconv>
#include <limits>

#include "core/core.h"

namespace core {
namespace {

constexpr uint64_t kOneMantissa = MegaNumber::pow1000[MegaNumber::precision];
constexpr uint64_t kMantissaLimit = kOneMantissa * 1000;
constexpr int kMaxStep = std::numeric_limits<uint16_t>::max();

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && stop == text.data() + text.size();
}

}  // namespace

MegaNumber::MegaNumber(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "_");
    if (parts.size() < 2 || !ReadWhole(parts[0], value) || !ReadWhole(parts[1], step))
        throw Error("\"{}\" is not a big number", text);
}

MegaNumber::MegaNumber(float mantissa, uint16_t thousands) : step(thousands) {
    if (std::isnan(mantissa)) throw Error("a big number cannot be NaN");
    value = static_cast<uint64_t>(std::min(std::abs(mantissa), 999.999f) * static_cast<float>(kOneMantissa));
}

std::string MegaNumber::ToString() const {
    return fmt::format("{0}_{1}", value, step);
}

float MegaNumber::floatValue() const {
    const uint64_t thousandths = value / pow1000[precision - 1];
    return static_cast<float>(static_cast<double>(thousandths) / 1000);
}

MegaNumber& MegaNumber::Normalise(int thousands) {
    for (; value >= kMantissaLimit; ++thousands) value /= 1000;
    for (; value != 0 && value < kOneMantissa; --thousands) value *= 1000;
    if (value == 0 || thousands < 0) return *this = zero;
    if (thousands > kMaxStep) value = kMantissaLimit - 1;
    step = static_cast<uint16_t>(std::min(thousands, kMaxStep));
    return *this;
}

uint64_t MegaNumber::ValueAt(int higherStep) const {
    const auto gap = static_cast<size_t>(higherStep - step);
    return gap < pow1000.size() ? value / pow1000[gap] : 0;
}

MegaNumber& MegaNumber::Add(MegaNumber other) {
    if (*this < other) std::swap(*this, other);
    value += std::min(other.ValueAt(step), std::numeric_limits<uint64_t>::max() - value);
    return Fixed();
}

MegaNumber& MegaNumber::subtract(MegaNumber other) {
    value -= other < *this ? std::min(other.ValueAt(step), value) : value;
    return Fixed();
}

MegaNumber& MegaNumber::multiply(float factor) {
    return SetScaled(static_cast<double>(value) * factor);
}

MegaNumber& MegaNumber::divide(float divisor) {
    if (divisor == 0) throw Error("a big number cannot be divided by zero");
    return SetScaled(static_cast<double>(value) / divisor);
}

MegaNumber& MegaNumber::SetScaled(double scaled) {
    if (std::isnan(scaled)) throw Error("a big number cannot be NaN");
    scaled = std::max(scaled, 0.0);
    int thousands = step;
    for (; scaled >= kMantissaLimit && thousands <= kMaxStep; ++thousands) scaled /= 1000;
    value = static_cast<uint64_t>(std::min<double>(scaled, kMantissaLimit));
    return Normalise(thousands);
}

}  // namespace core
