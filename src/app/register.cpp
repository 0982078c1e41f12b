/*
 * Registers the boot components under text names that match their class names; a component can be
 * looked up by name only after this has run.
 */
#include "app/app.h"
#include "app/boot/game_application.h"
#include "app/boot/loading_scene_fade.h"
#include "app/boot/splash_node.h"
#include "engine/scene/templates.h"

namespace app {

void RegisterComponents() {
    RegisterComponent<GameApplication>("GameApplication");
    RegisterComponent<LoadingBlankScene>("LoadingBlankScene");
    RegisterComponent<LoadingSceneFade>("LoadingSceneFade");
    RegisterComponent<SplashNode>("SplashNode");
}

}  // namespace app
