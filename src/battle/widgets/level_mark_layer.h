#pragma once

#include "app/state/scene_links.h"
#include "battle/battle.h"
#include "core/config/progress_tables.h"
#include "core/ui/view.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace battle {

/// The home screen's strip of how far the player has come: through the theme's levels, with the prizes that wait on
/// them, or through the challenge.
class LevelMarkLayer final : public View {
public:
    static LevelMarkLayer& Create(Node& parent, BattleScene::SceneMode sm);

private:
    void UpdatePanel();
    void ShowTheme();
    void ShowChallenge();
    /// Each returns the dot's width.
    float AddThemeDot(const ThemeTemplate& theme);
    float AddLevelDot(const LevelInfoTemplate& level, int number);

    BattleScene::SceneMode sceneMode = BattleScene::SceneMode::normal;

    Child<> ccnormalNode{this, "normalNode"};
    Child<RectTransform> ccLine{this, "Line"};
    Child<LineLayout> ccDotLayer{this, "DotLayer"};
    Child<> ccchallengeNode{this, "challengeNode"};
    Child<Text> ccchallengeTimes{this, "challengeTimes"};
    Child<> ccchallengeLevelsNode{this, "challengeLevelsNode"};
};

}  // namespace battle
