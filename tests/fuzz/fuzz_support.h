#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/temp_folder.h"

// What the fuzz harnesses share: the game as they find it, and a way to stop at a broken promise.
namespace fuzz {

/// An engine on the real assets, with a data folder of its own, every component registered and, when asked for, the
/// application object running. One serves a whole run; `Restart` makes it afresh.
class Game {
public:
    /// Made at the first call.
    static Game& Get(bool withApplication);
    /// With the application object, ready for the next input: made afresh after every `restartEvery` inputs, so that
    /// what a run piles up stays bounded.
    static Game& ForInput(int restartEvery);

    void Restart();
    /// Restarts when an input has taken the application object away, as loading a scene does.
    void Settle();
    /// Of 1/60 s each.
    void Frames(int count = 1);
    const std::filesystem::path& DataDir() const { return DataFolder().Path(); }

private:
    explicit Game(bool withApplication);

    /// Unlike the game, removed at the end.
    static const engine::TempFolder& DataFolder() {
        static const engine::TempFolder folder;
        return folder;
    }

    bool mWithApplication;
    int mInputs = 0;
    std::optional<engine::Engine> mEngine;
};

/// Reports a promise of the code under test that an input broke, with the input's text, and aborts the run, which
/// makes the fuzzer keep that input.
[[noreturn]] void Broken(std::string_view promise, std::string_view detail);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
