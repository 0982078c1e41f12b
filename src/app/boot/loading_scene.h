#pragma once

#include <string>
#include <string_view>

#include "app/app.h"

namespace app {

inline constexpr std::string_view kGameScene = "GameScene";
inline constexpr std::string_view kCarScene = "CarScene";

/// The transition that covers every change of scene. It sits on the root of a scene of its own, and exists only during
/// a switch: cover the screen, load the target, wait a frame, uncover it.
class LoadingScene : public Component {
public:
    /// A switch is under way.
    static inline Global<bool> Loading;
    static inline Global<std::string> NextScene;

    /// Ignored while a switch is under way.
    static void GotoScene(std::string_view nextSceneName, std::string_view loadingSceneName = "LoadingScene");

protected:
    /// Cover and uncover the screen, on real time.
    virtual void Enter(std::function<void()> done) = 0;
    virtual void Exit(std::function<void()> done) = 0;

private:
    void OnCreate() override;
    void OnDestroy() override { Loading = false; }
    Routine LoadNextSceneAsync();
};

/// For a scene that is loaded only to let go of the resources of the one before.
class LoadingBlankScene : public Component {
private:
    void OnStart() override;
};

}  // namespace app
