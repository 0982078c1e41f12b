/*
 * Serves the values from a map in memory and writes the whole map to disk a little after a change.
 * The static calls reach the shared instance through `Service`. A change sets `mSaveDue`;
 * `Update`, `Save`, the scene callback and the destructor lead to `Flush`, which writes only while
 * that time is set.
 */
#include "engine/store/prefs_store.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr double kSaveDelay = 0.75;  // seconds; gathers a burst of changes into one write

template <class T>
T ValueOr(const std::optional<PrefsValue>& value, const T& fallback) {
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

PrefsStore::PrefsStore() {
    const std::filesystem::path& folder = Engine::Get().Settings().dataDir;
    // Without a data folder `mFile` stays empty, `MarkChanged` does nothing, and the values live
    // in memory only.
    if (folder.empty()) return;
    mValues = mFile.emplace(folder).Load();
    // Schedules a save though no value has changed, so that the damaged file is set aside and a
    // good one takes its place.
    if (mFile->IsDamaged()) MarkChanged();
    Scenes::Loaded().Add(*this, [this] { Flush(); });
}

PrefsStore::~PrefsStore() {
    Flush();
}

int PrefsStore::GetInt(std::string_view key, int fallback) {
    return ValueOr(Find(key), fallback);
}

float PrefsStore::GetFloat(std::string_view key, float fallback) {
    return ValueOr(Find(key), fallback);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    return ValueOr(Find(key), std::string(fallback));
}

std::optional<PrefsValue> PrefsStore::Find(std::string_view key) {
    const PrefsValues& values = Service<PrefsStore>().mValues;
    const auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    // Setting an equal value causes no write. The type counts too: int 1 over float 1 is a change.
    if (Find(key) == value) return;
    PrefsStore& self = Service<PrefsStore>();
    self.mValues.insert_or_assign(std::string(key), std::move(value));
    self.MarkChanged();
}

void PrefsStore::DeleteKey(std::string_view key) {
    PrefsStore& self = Service<PrefsStore>();
    if (self.mValues.erase(std::string(key)) > 0) self.MarkChanged();
}

void PrefsStore::Save() {
    if (PrefsStore& self = Service<PrefsStore>(); self.mOpenBatches == 0) self.Flush();
}

PrefsStore::Batch::Batch() {
    ++Service<PrefsStore>().mOpenBatches;
}

PrefsStore::Batch::~Batch() {
    // Batches may nest: the count reaches 0 only when the last one ends, and until then `Save`
    // does nothing.
    --Service<PrefsStore>().mOpenBatches;
    Save();
}

void PrefsStore::Update() {
    if (mSaveDue && Time::RealNow() >= *mSaveDue) Flush();
}

void PrefsStore::MarkChanged() {
    // The delay runs from the first unsaved change and later ones do not extend it: changes at
    // 10.0 and 10.5 s are both due at 10.75 s.
    if (mFile && !mSaveDue) mSaveDue = Time::RealNow() + kSaveDelay;
}

void PrefsStore::Flush() {
    // Cleared before the write, so that after a failure `MarkChanged` can set a new time for the
    // next try.
    if (!std::exchange(mSaveDue, std::nullopt)) return;
    try {
        mFile->Save(mValues);
        if (std::exchange(mFailing, false)) Log::Info("The store is being saved again");
    } catch (const std::exception& error) {
        // Once for each run of failures, or a full disk would be told so every second.
        if (!std::exchange(mFailing, true)) Log::Error("The store could not be saved: {}", error.what());
        MarkChanged();
    }
}

}  // namespace engine
