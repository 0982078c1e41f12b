#include "playtest/driver/game_state.h"

#include <nlohmann/json.hpp>

#include "app/boot/loading_scene.h"
#include "app/boot/message_agree.h"
#include "core/ui/message_box.h"
#include "core/ui/popup_panel.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_file.h"

namespace playtest {

using namespace app;

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const Ref<View>& view : Scenes::Root().GetAllInChildren<View>()) {
        const Ref<PopupPanel> popup = view.As<PopupPanel>();
        const bool open = popup ? !popup->IsClosing() : view.As<MessageBox>() || view.As<MessageAgree>();
        if (open) names.push_back(view->GetNode().Name());
    }
    return names;
}

Json GameState() {
    Json state{{"scene", Scenes::Current()},
               {"loading", *LoadingScene::Loading},
               {"timeScale", ToJson(Time::Scale())},
               {"popups", OpenPopups()},
               {"quit", Engine::Get().QuitRequested()}};
    return state;
}

}  // namespace playtest
