#pragma once

#include "components.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "support/canvas_test.h"

namespace engine {

/// A developer's scene as the game's options open it: on a wide screen, without the application.
class DeveloperSceneTest : public CanvasTest {
protected:
    DeveloperSceneTest() {
        RegisterAllComponents();
        Screen::SetSize({1280, 800});
    }

    void Open(std::string_view scene) {
        Scenes::Load(std::string(scene));
        Frames(3);
    }
    static Node& Find(std::string_view path) { return *Scenes::Root().FindPath(path); }
};

}  // namespace engine
