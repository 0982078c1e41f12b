/*
 * Finds a clip's length by opening a decoder on its encoded bytes.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/decoder.h"
#include "engine/scene/resources.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip{std::string(path), Resources::Read(path, "ogg")};
    const Decoder decoder(clip);
    // 66150 frames at 44100 a second give 1.5.
    clip.seconds = static_cast<double>(decoder.Frames()) / decoder.Rate();
    return clip;
}

}  // namespace engine
