#pragma once

#include "app/state/game_manager.h"
#include "engine/store/prefs_store.h"
#include "playtest/scripted_application.h"
#include "support/engine_test.h"

namespace app {

/// Stands in for the battle scene below that floor, and writes down what it is asked, as "GameDie 1 AI".
class RecordingBattleScene : public BattleScene {
public:
    std::vector<std::string> calls;
    Ref<Node> followTarget;
    Callback<bool> rateChoice;

    void GameDie(float delay, std::string_view dieType) override { Note("GameDie", delay, dieType); }
    void GameFinish(float delay) override { Note("GameFinish", delay); }
    void AddHealth() override { Note("AddHealth"); }
    void ClearSkillCD() override { Note("ClearSkillCD"); }
    void ExcuteUrgentTask(UrgentTaskType type) override { Note("ExcuteUrgentTask", core::ToString(type)); }
    void SetFollowTarget(Ref<Node> target) override { followTarget = target; }
    void SetCameraSprintView() override { Note("SetCameraSprintView"); }
    void SetCameraRunningView() override { Note("SetCameraRunningView"); }
    void RefreshCurrencyCount() override { Note("RefreshCurrencyCount"); }
    void RefreshCash(int cash) override { Note("RefreshCash", cash); }
    void RefreshDiamond(int diamonds) override { Note("RefreshDiamond", diamonds); }
    void RefreshFlag(int flags) override { Note("RefreshFlag", flags); }
    void ShowDeduct(bool, Vec3, std::string_view text, float, bool) override { Note("ShowDeduct", text); }
    void RefreshKillLayer(std::string_view vehicleType) override { Note("RefreshKillLayer", vehicleType); }
    void ShowCombKill(int comb) override { Note("ShowCombKill", comb); }
    Ref<SkillMarker> CreateSkillHint(Node& car) override { return car.Add<Marker>(); }
    void ShowRatePanel(Callback<bool> chosen) override { rateChoice = std::move(chosen); }
    void ShowTutorialBoard(std::string_view lesson) override { Note("ShowTutorialBoard", lesson); }
    void FinishTutorialLR() override { Note("FinishTutorialLR"); }
    void FinishTutorialT() override { Note("FinishTutorialT"); }
    void FinishTutorialTrap() override { Note("FinishTutorialTrap"); }

    struct Marker : Component, SkillMarker {
        bool shown = false;
        void Show() override { shown = true; }
        void Hide() override { shown = false; }
    };

private:
    template <class... Args>
    void Note(std::string_view call, const Args&... args) {
        calls.push_back((std::string(call) + ... + fmt::format(" {}", args)));
    }
};

/// A running application on the real tables, in an empty scene. Adverts are available and pay until told otherwise.
class AppTest : public EngineTest {
protected:
    using Ads = playtest::ScriptedApplication::Ads;

    AppTest() {
        core::RegisterComponents();
        app::RegisterComponents();
        Launch();
    }

    /// Quits and starts the app again on the same store. `prepare` runs in the new engine, before the app, which may be
    /// one that fails in its own way.
    template <class Application = playtest::ScriptedApplication>
    void Relaunch(const std::function<void()>& prepare = [] {}) {
        Restart();
        prepare();
        Launch<Application>();
    }

    static GameManager& Game() { return GameManager::getInstance(); }
    static GameApplication& Bridge() { return GameApplication::Instance(); }
    static playtest::ScriptedApplication::Script& Script() { return playtest::ScriptedApplication::GetScript(); }

    /// The analytics events since the last call, as "name key=value ...", without the parameters that all have.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        for (const auto& [name, params] : std::exchange(Script().events, {})) {
            std::string line = name;
            for (const auto& [key, value] : params)
                if (key != "level" && key != "level_name" && key != "ABT" && key != "AppTag")
                    line += " " + key + "=" + value.Text();
            lines.push_back(line);
        }
        return lines;
    }

    /// Registers one, with the nodes that the game state reaches for, and a "Canvas" for views.
    static RecordingBattleScene& AddBattleScene() {
        Node& root = Build(R"({"name": "GameScene", "children": [
            {"name": "MapRoot"},
            {"name": "ShakeCamera", "children": [{"name": "MainCamera", "components": {"Camera": {}}}]},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "CashBg"}, {"name": "DiamondBg"}]}]})");
        RecordingBattleScene& scene = root.Add<RecordingBattleScene>();
        Game().SetGameScene(scene);
        Game().RootParent3D = *scene.ccMapRoot;
        return scene;
    }

private:
    template <class Application = playtest::ScriptedApplication>
    static void Launch() {
        Node::Create("Application").Add<Application>();
        Script().events.clear();
    }
};

}  // namespace app
