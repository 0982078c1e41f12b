#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/store/prefs_file.h"

namespace engine {

/// Ints, floats and texts under text keys, kept from one run to the next. A key that is absent, or holds another type,
/// reads as the fallback. Changes reach the disk within a second, and on a scene switch, on focus loss and on quit.
class PrefsStore : public Referable {
public:
    PrefsStore();
    ~PrefsStore() override;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// A flag is an int, true when it is exactly 1.
    static bool GetFlag(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
    static std::optional<PrefsValue> Find(std::string_view key);
    static bool HasKey(std::string_view key) { return Find(key).has_value(); }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void SetFlag(std::string_view key, bool value) { Set(key, int{value}); }
    static void Set(std::string_view key, PrefsValue value);
    static void DeleteKey(std::string_view key);

    /// Writes any change now. A write that fails is logged, and tried again until it succeeds.
    static void Save();

    /// Holds every `Save` back while it lives, and then saves: all of its changes reach the disk, or none.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    friend class Engine;
    void Update();
    void MarkChanged();
    void Flush();

    PrefsValues mValues;
    std::optional<PrefsFile> mFile;
    std::optional<double> mSaveDue;  // real time; set while there is something to write
    int mOpenBatches = 0;
    bool mFailing = false;
};

}  // namespace engine
