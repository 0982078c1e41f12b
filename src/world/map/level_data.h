#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "world/world.h"

namespace world {

/// One object of a level file (docs/world.md), being read. Nothing is defaulted: a key that is missing or of the wrong
/// kind raises an error that names the file, the entry and the key.
class LevelData {
public:
    /// `json` must outlive this. `where` names it in errors.
    LevelData(const Json& json, std::string where) : mJson(&json), mWhere(std::move(where)) {}

    bool Has(std::string_view key) const;
    std::string Text(std::string_view key) const;
    int Integer(std::string_view key) const;
    /// Written with a point or an exponent, even when whole.
    float Real(std::string_view key) const;
    /// The three reals whose keys are `prefix` followed by x, y and z.
    Vec3 Vector(std::string_view prefix) const;
    LevelData Member(std::string_view key) const;
    std::vector<LevelData> List(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    /// Runs `work`, which depends on the value of `key`, and lays any error in it at that key's door.
    template <class Work>
    decltype(auto) Blaming(std::string_view key, Work&& work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Fail(key, std::string("cannot be used: ") + error.what());
        }
    }

private:
    const Json& Require(std::string_view key, bool (*isRightKind)(const Json&), std::string_view kind) const;

    const Json* mJson;
    std::string mWhere;
};

/// The counterpart of `LevelData::Vector`.
void WriteVector(Json& json, std::string_view prefix, Vec3 vector);

}  // namespace world
