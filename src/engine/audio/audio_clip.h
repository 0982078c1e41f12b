#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An Ogg Vorbis file, still encoded: the simulation needs only its length. Get one from `Resources::Load`.
struct AudioClip {
    std::string path;
    std::string encoded;
    double seconds = 0;

    static AudioClip Load(std::string_view path);
};

}  // namespace engine
