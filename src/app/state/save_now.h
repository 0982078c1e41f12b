#pragma once

#include "app/app.h"
#include "engine/store/prefs_store.h"

namespace app {

/// Stores a value that must survive even a crash in the next second.
inline void SaveNow(std::string_view key, PrefsValue value) {
    PrefsStore::Set(key, std::move(value));
    PrefsStore::Save();
}

}  // namespace app
