#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace preview {

using namespace engine;

/// How a subject is set up and looked at.
struct StageSettings {
    std::optional<Vec2i> size;  ///< unset: a phone's screen for views and scenes, a square for the rest
    Vec2 angle{145, 22};        ///< the camera's yaw and pitch; yaw 0 looks along +z
    float zoom = 1;
    float speed = 0;       ///< units a second at which the subject and the camera travel along +z
    bool battle = false;   ///< through the battle's camera, in the curved world
    bool overlay = false;  ///< under a canvas, even if it is no view
    bool transparent = false;
    std::string skybox;
    std::vector<std::string> with;  ///< more templates: "path" or "path@x,y,z"
    std::vector<std::string> show, hide;
    std::string language = "English";
};

/// A fresh engine that holds one template or model, and whatever it takes to see it.
class Stage {
public:
    Stage(const std::string& path, const StageSettings& settings);

    /// Runs frames until that many seconds have passed since the subject was made.
    void RunUntil(float seconds);
    /// Around all that the subject has shown so far, as if it had not travelled.
    const Bounds& Extent() const { return mExtent; }
    /// Aims the camera, unless the subject brought its own.
    void Frame(const Bounds& extent);
    /// Writes along the lower edge of the picture.
    void Caption(const std::string& text);

private:
    void SetUpWorld();
    void SetUpOverlay();
    void AddCamera();
    void Measure();

    const StageSettings& mSettings;
    Engine mEngine;
    Ref<Node> mCarrier, mSubject, mCaption;
    Ref<Camera> mCamera;
    Bounds mExtent;
};

}  // namespace preview
