#pragma once

#include "core/sound/sample_sound_2d.h"

namespace core {

/// Answers the hooks of `SampleSound2D` from the sound table.
class Sound2DKey2AudioProxy {
public:
    static AudioInfo OnKey2Audio(std::string_view key);
    static std::string OnKey2AudioNoParam(std::string_view key);

    /// Sets both hooks.
    static void Install();
};

}  // namespace core
