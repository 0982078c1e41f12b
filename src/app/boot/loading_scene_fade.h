/*
 * Supplies the cover and uncover steps of a scene switch by fading one image to opaque and back to
 * clear.
 */
#pragma once

#include "app/boot/loading_scene.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace app {

/// The transition that fades a full-screen image in and out.
class LoadingSceneFade final : public LoadingScene {
public:
    void Describe(Fields& fields) override { fields("image", image); }

private:
    // For each direction, so a switch spends 0.6 seconds on fading besides the load itself.
    static constexpr float kFadeSeconds = 0.3f;

    void Enter(std::function<void()> done) override { FadeTo(1, std::move(done)); }
    void Exit(std::function<void()> done) override { FadeTo(0, std::move(done)); }
    void FadeTo(float alpha, std::function<void()> done) {
        tween::Fade(*image, alpha, kFadeSeconds).RealTime().OnComplete(*this, std::move(done));
    }

    Ref<Image> image;
};

}  // namespace app
