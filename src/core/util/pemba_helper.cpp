#include "core/util/pemba_helper.h"

#include "engine/platform/screen.h"

namespace core {
namespace {

std::vector<std::string> ThreeParts(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts = Split(text, separator);
    if (parts.size() < 3) throw Error("\"{}\" is not three values joined by '{}'", text, separator);
    return parts;
}

Vec3 ThreeNumbers(std::string_view text, std::string_view separator) {
    const std::vector<std::string> parts = ThreeParts(text, separator);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

/// 0 on a 3:4 screen or a wider one, 1 on the tallest.
float Tallness() {
    return InverseLerp(PembaHelper::MaxScreenRatio, PembaHelper::MinScreenRatio, Screen::Aspect());
}

}  // namespace

Vec3 PembaHelper::GetVector3(std::string_view s) {
    return ThreeNumbers(Replace(Replace(s, "(", ""), ")", ""), ",");
}

Vec3 PembaHelper::GetVector3ByString(std::string_view str) {
    return ThreeNumbers(str, "_");
}

Transform PembaHelper::GetTransform(std::string_view cell) {
    const std::vector<std::string> parts = ThreeParts(cell, "_");
    return {GetVector3(parts[0]), Euler(GetVector3(parts[1])), GetVector3(parts[2])};
}

Color PembaHelper::GetColorByString(std::string_view str) {
    const Vec3 bytes = GetVector3ByString(str);
    return Color::FromBytes(bytes.x, bytes.y, bytes.z);
}

Vec3 PembaHelper::RefreshScale(Vec2 oldSize, Vec2 newSize) {
    const Vec2 growth = newSize / oldSize;
    return kOne / std::max({1.f, growth.x, growth.y});
}

std::string PembaHelper::GetTimeStr(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

float PembaHelper::GetCameraFieldOfView() {
    return Lerp(50.f, 60.f, Tallness());
}

float PembaHelper::GetUITopOffsetY() {
    return Lerp(0.f, -50.f, Tallness());
}

Color PembaHelper::GetIncrementColor(float increment, Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    if (low == high) return color;
    const float lightness = (high + low) / 2;
    const float saturation = (high - low) / (lightness < 0.5f ? high + low : 2 - high - low);
    // Never further from grey than full saturation.
    const float spread = increment >= 0 ? 1 / std::max(saturation, 1 - increment) : 1 + increment;
    return LerpUnclamped(Color{lightness, lightness, lightness}, color, spread).WithAlpha(1);
}

}  // namespace core
