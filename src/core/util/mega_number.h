#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// A big, never negative number for idle-style counters: (value / 10^9) x 1000^step.
/// Normalised, `value` lies in [10^9, 10^12), or both are 0. Results too big for it saturate.
struct MegaNumber {
    static constexpr std::array<uint64_t, 7> pow1000{
        1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};
    static constexpr int precision = 3;
    static const MegaNumber zero;

    uint64_t value = 0;
    uint16_t step = 0;

    MegaNumber() = default;
    /// From "value_step"; not normalised.
    explicit MegaNumber(std::string_view text);
    /// The mantissa's size, up to 999.999; not normalised.
    MegaNumber(float mantissa, uint16_t thousands);

    static MegaNumber Parse(std::string_view text) { return MegaNumber(text); }
    std::string ToString() const;

    /// The mantissa, to three decimals.
    float floatValue() const;
    uint16_t currentStep() const { return step; }

    /// Normalises. A number below 1 becomes zero.
    MegaNumber& Fixed() { return Normalise(step); }
    MegaNumber& Add(MegaNumber other);
    /// Stops at zero.
    MegaNumber& subtract(MegaNumber other);
    /// A negative factor gives zero. NaN is an error, and so is dividing by zero.
    MegaNumber& multiply(float factor);
    MegaNumber& divide(float divisor);

    friend MegaNumber operator+(MegaNumber a, MegaNumber b) { return a.Add(b); }
    friend MegaNumber operator-(MegaNumber a, MegaNumber b) { return a.subtract(b); }
    friend MegaNumber operator*(MegaNumber number, float factor) { return number.multiply(factor); }
    friend MegaNumber operator*(float factor, MegaNumber number) { return number.multiply(factor); }
    friend MegaNumber operator/(MegaNumber number, float divisor) { return number.divide(divisor); }

    std::strong_ordering operator<=>(const MegaNumber& other) const {
        return step != other.step ? step <=> other.step : value <=> other.value;
    }
    bool operator==(const MegaNumber&) const = default;
    bool Equals(const MegaNumber& other) const { return *this == other; }
    size_t GetHashCode() const { return value * 31 + step; }

private:
    MegaNumber& Normalise(int thousands);
    MegaNumber& SetScaled(double scaled);
    /// `value` as it would be at a step no lower than this number's.
    uint64_t ValueAt(int higherStep) const;
};

inline const MegaNumber MegaNumber::zero;

}  // namespace core
