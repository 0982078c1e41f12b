/*
 * Turns the members of a JSON object into checked C++ values. Each typed reader hands Require a
 * test and the wording for its error; Require finds the key, applies the test and returns a
 * reference into the document for the reader to convert. Member and List wrap nested values in new
 * readers whose place text grows at each level, so an error deep down tells the whole path.
 */
#include "world/map/level_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace world {
namespace {

std::string AxisKey(std::string_view prefix, int axis) {
    // `axis` must be 0 to 2: "pos" with 1 gives "posy".
    return fmt::format("{}{}", prefix, "xyz"[axis]);
}

}  // namespace

bool LevelData::Has(std::string_view key) const {
    return mJson->contains(key);
}

std::string LevelData::Text(std::string_view key) const {
    return Require(key, [](const Json& value) { return value.is_string(); }, "a text");
}

int LevelData::Integer(std::string_view key) const {
    return Require(key, [](const Json& value) { return AsInt(value).has_value(); }, "an integer of 32 bits");
}

float LevelData::Real(std::string_view key) const {
    const auto isReal = [](const Json& value) {
        // The range is tested as a double, before narrowing: 1e39 is a valid double but too large
        // for a float.
        return value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    };
    return Require(key, isReal, "a real, such as 1.0");
}

Vec3 LevelData::Vector(std::string_view prefix) const {
    return {Real(AxisKey(prefix, 0)), Real(AxisKey(prefix, 1)), Real(AxisKey(prefix, 2))};
}

LevelData LevelData::Member(std::string_view key) const {
    const Json& member = Require(key, [](const Json& value) { return value.is_object(); }, "an object");
    return {member, fmt::format("{}: {}", mWhere, key)};
}

std::vector<LevelData> LevelData::List(std::string_view key) const {
    std::vector<LevelData> entries;
    // The size is read before the entry is added, so the first is named [0].
    for (const Json& entry : Require(key, [](const Json& value) { return value.is_array(); }, "a list"))
        entries.emplace_back(entry, fmt::format("{}: {}[{}]", mWhere, key, entries.size()));
    return entries;
}

void LevelData::Fail(std::string_view key, std::string_view problem) const {
    throw Error("{}: \"{}\" {}", mWhere, key, problem);
}

const Json& LevelData::Require(std::string_view key, bool (*isRightKind)(const Json&), std::string_view kind) const {
    if (!Has(key)) Fail(key, "is missing");
    const Json& value = MemberOf(*mJson, key);
    if (!isRightKind(value)) Fail(key, fmt::format("must be {}", kind));
    return value;
}

void WriteVector(Json& json, std::string_view prefix, Vec3 vector) {
    for (int axis = 0; axis < 3; ++axis) json[AxisKey(prefix, axis)] = vector[axis];
}

}  // namespace world
