/*
 * Looks a sound key up in the sound table and returns its row as audio info; until `Install` has
 * run, `SampleSound2D` only logs an error when asked to play.
 */
#include "core/sound/sound_2d_key2audio_proxy.h"

#include "core/config/sound_template.h"

namespace core {

AudioInfo Sound2DKey2AudioProxy::OnKey2Audio(std::string_view key) {
    const SoundTemplate& row = SoundTemplate::Require(key);
    return {row.ClipPath, row.IsLoop, row.Delay, row.volume};
}

std::string Sound2DKey2AudioProxy::OnKey2AudioNoParam(std::string_view key) {
    return OnKey2Audio(key).clipPath;
}

void Sound2DKey2AudioProxy::Install() {
    SampleSound2D::OnKey2Audio = &OnKey2Audio;
    SampleSound2D::OnKey2AudioNoParam = &OnKey2AudioNoParam;
}

}  // namespace core
