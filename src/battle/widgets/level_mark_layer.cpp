/*
 * Fills one of two panels, by scene mode. The challenge panel gets a text and a view of its
 * levels; the theme panel gets a row of dots, from the current theme through its levels to the
 * next theme. Adding a dot also reports its width, from which the connecting line gets its length.
 */
#include "battle/widgets/level_mark_layer.h"

#include "app/state/challenge_manager.h"
#include "app/state/game_manager.h"
#include "app/state/item_manager.h"
#include "app/state/level_info_helper.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "progression/challenge/challenge_levels_info.h"

namespace battle {
namespace {

// The tag "car" is absent because it has a mark of its own on the dot.
bool IsGiftBox(std::string_view tag) {
    return tag == "cash" || tag == "diamond" || tag == "WT" || tag == "WLR" || tag == "WFR";
}

}  // namespace

LevelMarkLayer& LevelMarkLayer::Create(Node& parent, BattleScene::SceneMode sm) {
    LevelMarkLayer& layer = Make<LevelMarkLayer>("UI/Prefabs/GameScene/LevelMarkLayer", parent);
    // The panel is built from the mode, so this has to be set first.
    layer.sceneMode = sm;
    layer.UpdatePanel();
    return layer;
}

void LevelMarkLayer::UpdatePanel() {
    const bool challenge = sceneMode == BattleScene::SceneMode::challenge;
    ccnormalNode->SetActive(!challenge);
    ccchallengeNode->SetActive(challenge);
    if (challenge)
        ShowChallenge();
    else
        ShowTheme();
}

void LevelMarkLayer::ShowChallenge() {
    ccchallengeTimes->SetText(StringTemplate::Text("@26023", ChallengeManager::instance().remainingTimes()));
    ChallengeLevelsInfo::Create(*ccchallengeLevelsNode);
}

void LevelMarkLayer::ShowTheme() {
    const auto& themes = ItemManager::Instance().ThemesInfo;
    // A level loaded by its key from level 1 has no theme looked up.
    const size_t themeNumber = std::max(GameManager::getInstance().CurrentThemeIndex, 1);
    // Theme numbers start at 1, and a number past the last theme raises an error here.
    const ThemeTemplate& theme = *themes.at(themeNumber - 1);

    // The line runs from the middle of one theme's dot to the middle of the next one's.
    const float spacing = ccDotLayer->spacing;
    // With theme dots of 60, three level dots of 30 and a spacing of 10, the sum is 30 + 10, then
    // 3 times 40, then 30, which makes 190.
    float length = AddThemeDot(theme) / 2 + spacing;
    int number = 0;
    for (const LevelInfoTemplate* level : theme.LevelsList) length += AddLevelDot(*level, ++number) + spacing;
    // The number counts from 1, so used as an index it already means the next theme; after the
    // last of 8, the remainder 0 leads back to the first.
    length += AddThemeDot(*themes[themeNumber % themes.size()]) / 2;
    ccLine->SetWidth(length);
}

float LevelMarkLayer::AddThemeDot(const ThemeTemplate& theme) {
    Image& dot = *VexaUtils::Instantiate("UI/Prefabs/GameScene/ThemeDot", ccDotLayer.GetNode()).Get<Image>();
    dot.sprite = UIAtlas::GetSprite(UIAtlas::Game, theme.Icon);
    return dot.Frame().Width();
}

float LevelMarkLayer::AddLevelDot(const LevelInfoTemplate& level, int number) {
    Node& dot = VexaUtils::Instantiate("UI/Prefabs/GameScene/LevelDot", ccDotLayer.GetNode());
    const std::string prize = LevelInfoHelper::GetBoxTag(level);
    const int current = GameManager::getInstance().CurrentMiniIndex;
    dot.Find("Diamond")->SetActive(LevelInfoHelper::IsBonus(level));
    dot.Find("Box")->SetActive(IsGiftBox(prize));
    dot.Find("Car")->SetActive(prize == "car");
    dot.Find("Cur")->SetActive(number == current);
    // When level 3 is current, dots 1 and 2 show "Pre", dot 3 shows "Cur" and later ones neither.
    dot.Find("Pre")->SetActive(number < current);
    return RectTransform::Of(dot).Width();
}

}  // namespace battle
