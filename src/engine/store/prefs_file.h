#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/json.h"

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// Nothing for a JSON value that the store cannot hold.
std::optional<PrefsValue> ToPrefsValue(const Json& json);
Json ToJson(const PrefsValue& value);

/// The store on disk: "prefs.json", one flat JSON object, beside the good copy before it, "prefs.json.bak".
/// A damaged file is never overwritten: it is kept as "prefs.json.damaged-N".
class PrefsFile {
public:
    /// What a test sees of every write of the store, in every `PrefsFile` (playtest keeps and counts them, and can end
    /// the game at one). Either may be empty.
    struct Watch {
        /// Half of the new text is in the draft: the store before it has been kept aside, and the draft has not yet
        /// taken the store's name.
        std::function<void()> halfWritten;
        /// `text` is on the disk under the store's name.
        std::function<void(std::string_view text)> saved;
    };
    static inline Watch sWatch;

    explicit PrefsFile(const std::filesystem::path& folder);

    /// Falls back on the copy when the file is damaged, and on nothing when that is too.
    PrefsValues Load();
    /// Raises an error when the values did not reach the disk.
    void Save(const PrefsValues& values);
    bool IsDamaged() const { return mState == State::Damaged; }

private:
    enum class State { Absent, Good, Damaged };

    std::filesystem::path UnusedNameForDamaged() const;

    std::filesystem::path mFile;
    std::filesystem::path mBackup;
    State mState = State::Absent;
};

}  // namespace engine
