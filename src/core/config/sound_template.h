#pragma once

#include "core/config/table.h"

namespace core {

/// What a sound key plays.
struct SoundTemplate : Table<SoundTemplate> {
    std::string ClipPath;
    float Delay = 0;   ///< seconds before an effect starts
    float volume = 0;  ///< 0 to 1
    bool IsLoop = false;

    void Read(Cells& cells) override { cells(ClipPath, Delay, volume, IsLoop); }
};

}  // namespace core
