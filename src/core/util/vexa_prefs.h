#pragma once

#include <string>

#include "core/core.h"
#include "engine/base/json.h"

namespace core {

/// A key-value store in memory, held as one JSON object. To keep it, store `ToJson()` and hand that to `Serialize`.
/// A getter answers its default when the key holds nothing, or another kind of value.
class VexaPrefs {
public:
    static float GetFloat(const std::string& key, float fallback = 0);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    /// The key stays, holding null.
    static void DeleteKey(const std::string& key);
    static void Clear();

    static std::string ToJson();
    /// Anything but a JSON object is an error, and leaves the store as it was.
    static void Serialize(const std::string& text);
    static void Serialize(const Json& root);
};

}  // namespace core
