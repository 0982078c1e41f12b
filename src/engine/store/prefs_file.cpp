/*
 * Reads and writes the store as one JSON object, and keeps the previous file aside before a new
 * one takes its name. `Load` records in `mState` whether the file was good or damaged, and `Save`
 * uses that to choose where the old file goes. `Load` has to come before the first `Save`: without
 * it the state is still Absent, and a file on disk is replaced with no copy kept.
 */
#include "engine/store/prefs_file.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/resources.h"
#include "engine/store/durable_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<PrefsValues> ReadValues(const fs::path& file) {
    Json document;
    try {
        document = ParseJson(ReadFile(file).value_or(""), file.string());
    } catch (const Error&) {
        return std::nullopt;
    }
    if (!document.is_object()) return std::nullopt;
    PrefsValues values;
    for (const auto& [key, json] : document.items()) {
        if (auto value = ToPrefsValue(json))
            values.emplace(key, std::move(*value));
        else
            Log::Warning("{}: \"{}\" is no int, float or text, and is ignored", file.string(), key);
    }
    return values;
}

/// Gives a file a second name without a moment in which it lacks the first, or the second is half written.
void Duplicate(const fs::path& file, const fs::path& copy) {
    const fs::path draft = fs::path(copy) += ".tmp";
    // A draft left by an interrupted run would make the hard link fail, since a link needs a free
    // name.
    fs::remove(draft);
    std::error_code noLinks;
    fs::create_hard_link(file, draft, noLinks);
    if (noLinks) fs::copy_file(file, draft);
    fs::rename(draft, copy);
}

}  // namespace

std::optional<PrefsValue> ToPrefsValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (const auto whole = AsInt(json)) return *whole;
    // The range is checked as a double, before narrowing: 1e39 lies beyond the largest float,
    // about 3.4e38, and gives nothing.
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max())
        return json.get<float>();
    return std::nullopt;
}

Json ToJson(const PrefsValue& value) {
    // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
    if (const float* real = std::get_if<float>(&value)) return TryParseDouble(fmt::format("{}", *real)).value_or(0);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

PrefsFile::PrefsFile(const fs::path& folder) : mFile(folder / "prefs.json"), mBackup(folder / "prefs.json.bak") {}

PrefsValues PrefsFile::Load() {
    std::error_code unknown;
    if (fs::status(mFile, unknown).type() == fs::file_type::not_found) return {};
    std::optional<PrefsValues> values = ReadValues(mFile);
    // The state stays Damaged even when the backup supplies the values, because it describes the
    // file that `Save` is about to replace.
    mState = values ? State::Good : State::Damaged;
    if (!values) {
        values = ReadValues(mBackup);
        Log::Warning("{} is damaged and is set aside; {}", mFile.string(),
                     values ? "the previous copy is used" : "there is no good copy, so the store starts empty");
    }
    return values.value_or(PrefsValues{});
}

void PrefsFile::Save(const PrefsValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = ToJson(value);

    // A damaged file gets a name of its own, as putting it in the backup's place would destroy the
    // last good copy.
    if (mState != State::Absent && fs::exists(mFile)) Duplicate(mFile, IsDamaged() ? UnusedNameForDamaged() : mBackup);
    mState = State::Absent;  // What is there has been kept, so a second try need not keep it again.
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; by default
    // `dump` would throw, and one bad text would block the whole save.
    const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
    WriteFileDurably(mFile, text, sWatch.halfWritten);
    mState = State::Good;
    if (sWatch.saved) sWatch.saved(text);
}

fs::path PrefsFile::UnusedNameForDamaged() const {
    // Counts up to the first free name: when ".damaged-1" exists, the next file becomes
    // ".damaged-2".
    for (int number = 1;; ++number)
        if (fs::path name = fs::path(mFile) += fmt::format(".damaged-{}", number); !fs::exists(name)) return name;
}

}  // namespace engine
