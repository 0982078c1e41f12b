/*
 * Switches scenes behind a cover: GotoScene notes the target and loads the cover's scene on top,
 * and the component there does the rest.
 */
#include "app/boot/loading_scene.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

namespace app {

void LoadingScene::GotoScene(std::string_view nextSceneName, std::string_view loadingSceneName) {
    // Tests and sets the flag in one step; OnDestroy clears it once the cover is gone.
    if (std::exchange(*Loading, true)) return;
    NextScene = std::string(nextSceneName);
    Scenes::Load(std::string(loadingSceneName), LoadMode::Additive);
}

void LoadingScene::OnCreate() {
    // The cover must outlive the scene it came with, as its routine still has to uncover the
    // target.
    GetNode().KeepAcrossLoads();
    Enter([this] { Start(LoadNextSceneAsync()); });
}

Routine LoadingScene::LoadNextSceneAsync() {
    Scenes::Load(*NextScene);
    co_await NextFrame();
    Exit([this] { GetNode().DestroyNow(); });
}

void LoadingBlankScene::OnStart() {
    Log::Info("Loading Blank Scene: release resources.");
    Resources::ReleaseUnused();
}

}  // namespace app
