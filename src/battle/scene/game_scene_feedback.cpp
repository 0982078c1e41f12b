/*
 * Shows the player what happens in the run: hit points, damage texts, kill banners, lessons and
 * money. Hit points pass from the car through `DoHPHeartAction`, which animates the number and the
 * bar, while `InitHP` sets both at once. The bonus tip and the lessons share a single board.
 * Tweens on shared nodes are killed before new ones start, because an old one would go on writing
 * to the same value.
 */
#include "app/state/level_info_helper.h"
#include "app/state/tutorial_helper.h"
#include "battle/scene/game_scene.h"
#include "battle/widgets/kill_layer.h"
#include "battle/widgets/skill_hint.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "engine/ui/tweens.h"
#include "vehicles/car/car_host.h"

namespace battle {
namespace {

constexpr Color kHurtColor{1, 0, 0, 1};
constexpr Color kHealColor{0, 1, 0, 1};
constexpr float kHealShare = 0.3f;
constexpr const char* kHPTween = "HPLabelChange";
constexpr std::string_view kLessonSound = "1003";
constexpr std::string_view kLevelUpSound = "1012";

// Seconds.
constexpr float kHurtFlash = 0.6f;
constexpr float kHPChange = 0.25f;
constexpr float kTextFade = 0.15f;
constexpr float kBoardPop = 0.5f;
constexpr float kBonusTipStay = 5;

void OpenBoard(Node& board) {
    tween::Kill(board);
    tween::Scale(board, 1, kBoardPop).Ease(Ease::OutBack);
}

// Kills nothing itself, so that it can be queued behind an opening that is still running. Use
// `CloseBoard` to close at once.
Tween ShrinkBoard(Node& board) {
    return tween::Scale(board, 0, kBoardPop).Ease(Ease::InBack);
}

Tween CloseBoard(Node& board) {
    tween::Kill(board);
    return ShrinkBoard(board);
}

/// The text key of a lesson that is still to be learnt, or nothing.
std::string_view LessonText(std::string_view lesson) {
    // An unknown name falls through to the empty result, just as a finished lesson does.
    if (lesson == "LR" && !TutorialHelper::GetLRState()) return "@9007";
    if (lesson == "T" && !TutorialHelper::GetTState()) return "@9008";
    if (lesson == "Trap" && !TutorialHelper::GetTrapState()) return "@9009";
    return {};
}

void ShowBannerPart(Image& part, std::string_view sprite) {
    constexpr float kStay = 3;
    // Brings back the opacity that the last fade took away. The part then stays for 3 seconds and
    // fades in 0.15, in real time, so slow motion does not stretch it.
    part.color = kWhite;
    UIAtlas::ShowNative(part, UIAtlas::Game, sprite);
    tween::Kill(part);
    tween::Fade(part, 0, kTextFade).Linear().Delay(kStay).RealTime();
}

}  // namespace

// ---- Hit points ----

void GameScene::InitHP() {
    // A count still running from before would overwrite the values set below.
    tween::Kill(kHPTween);
    tween::Kill(*ccHPProgress);
    ShowHP(ToInt(std::round(mHost->HP)));
    ccHPProgress->SetFillAmount(mHost->HP / mHost->TotalHP);
}

void GameScene::ShowHP(int hp) {
    // Remembered so that the next count can start from the number on the screen.
    mShownHP = hp;
    ccHPLabel->SetText(std::to_string(hp));
}

void GameScene::HostBeAttacked() {
    tween::Kill(*cchurtEffect);
    cchurtEffect->color = kHurtColor;
    tween::Fade(*cchurtEffect, 0, kHurtFlash).Ease(Ease::InSine);
    DoHPHeartAction();
}

void GameScene::DoHPHeartAction() {
    // A fatal hit may take the car below zero; the label and the bar stop at 0.
    const float hp = std::max(mHost->HP, 0.f);
    tween::Kill(kHPTween);
    // Starts from the number on show, even in the middle of a count: if 80 is showing on the way
    // from 100 to 60 and a hit leaves 40, it counts from 80 to 40.
    tween::Value(*this, mShownHP, ToInt(hp), kHPChange, [this](int shown) { ShowHP(shown); })
        .Linear()
        .RealTime()
        .Id(kHPTween);
    tween::Kill(*ccHPProgress);
    tween::FillAmount(ccHPProgress, hp / mHost->TotalHP, kHPChange).Linear();
}

void GameScene::AddHealth() {
    mHost->AddHealth(kHealShare);
    DoHPHeartAction();
}

// Only a run shows the car's hit points; the home screen's are read as the run begins.
void GameScene::OnLevelStored() {
    if (mIsPlayingGame) DoHPHeartAction();
}

// ---- Hits and kills ----

void GameScene::ShowDeduct(bool isHost, Vec3 pos, std::string_view text, float delay, bool isAdd) {
    constexpr Vec2 kLift{0, 80};
    constexpr float kDriftSeconds = 0.3f;
    constexpr float kLifeSeconds = 0.5f;

    Node& layer = ccGameLayer.GetNode();
    Node& node = VexaUtils::Instantiate("UI/Prefabs/GameScene/Deduct", layer);
    node.SetLocalPosition(Vec3(Game().GetUIPosition(layer, pos) + kLift, 0));
    Text& label = *node.Get<Text>();
    label.SetText(std::string(text));
    // `isAdd` is tested first, so a heal is green on the host too. A loss is red on the host and
    // white on others.
    label.color = isAdd ? kHealColor : isHost ? kHurtColor : kWhite;
    if (label.color == kHurtColor) label.style.outlineColor = kWhite;  // red is lost in a dark outline

    const Vec3 drift{Random::Range(-32, 32), Random::Range(40, 60), 0};
    tween::LocalMoveBy(node, drift, kDriftSeconds).Ease(Ease::OutSine);
    tween::Fade(label, 0, kTextFade).Delay(delay);
    // The node lives half a second whatever `delay` is. A delay of 0.35 just leaves room for the
    // 0.15 of the fade; a longer one is cut short.
    node.Destroy(kLifeSeconds);
}

void GameScene::RefreshKillLayer(std::string_view vehicleType) {
    m_KillLayer->RefreshKillLayer(vehicleType);
}

void GameScene::ShowCombKill(int comb) {
    constexpr float kEntrySeconds = 0.6f;
    constexpr float kEntryX = 100, kRestX = -30;
    constexpr Vec3 kBadgeEntryScale{3, 0, 1};

    // A challenge gets neither the banner nor its sound.
    if (IsChallenge()) return;
    const auto& rows = CombKillTemplate::Lis();
    // Counts start at 1 and rows at 0. With five rows, a count of 1 takes row 0, and 5 or more
    // take row 4.
    const CombKillTemplate& row = *rows.at(Clamp(comb - 1, 0, static_cast<int>(rows.size()) - 1));
    SampleSound2D::PlayEffect(row.soundKey);

    ShowBannerPart(cccombKill, row.icon);
    RectTransform& banner = cccombKill->Frame();
    // `ShowBannerPart` kills the tweens of the image; the slide belongs to its frame and needs a
    // kill of its own.
    tween::Kill(banner);
    banner.SetAnchoredX(kEntryX);
    tween::AnchoredMoveX(banner, kRestX, kEntrySeconds).Ease(Ease::OutBounce).RealTime();

    ShowBannerPart(cccombKillCount, row.numbericon);
    Node& badge = cccombKillCount.GetNode();
    tween::Kill(badge);
    badge.SetLocalScale(kBadgeEntryScale);
    tween::Scale(badge, 1, kEntrySeconds).Ease(Ease::OutBounce).RealTime();
}

Ref<SkillMarker> GameScene::CreateSkillHint(Node& car) {
    return SkillHint::Create(ccGameLayer.GetNode(), car);
}

// ---- The board ----

void GameScene::ShowBonusTip() {
    if (!LevelInfoHelper::IsBonus(Level())) return;
    ccTutorial1->SetActive(true);
    ccTutorial1->SetLocalScale(0);
    ccTutorial1Label->SetText(StringTemplate::Text("@9010"));
    OpenBoard(ccTutorial1);
    // Starts after 0.5 seconds of opening and 5 of reading. `CloseBoard` would not do here, as its
    // kill would end the opening that has just begun.
    ShrinkBoard(ccTutorial1).Delay(kBoardPop + kBonusTipStay);
}

void GameScene::ShowTutorialBoard(std::string_view lesson) {
    const std::string_view text = LessonText(lesson);
    // A finished lesson returns before the sound, and leaves the board as it is.
    if (text.empty()) return;
    SampleSound2D::PlayEffect(kLessonSound);
    ccTutorial1Label->SetText(StringTemplate::Text(text));
    OpenBoard(ccTutorial1);
}

void GameScene::FinishTutorialLR() {
    TutorialHelper::SetLRState();
    CloseBoard(ccTutorial1);
}

void GameScene::FinishTutorialT() {
    constexpr float kSlowRate = 0.15f, kSlowSeconds = 2;
    TutorialHelper::SetTState();
    Game().SlowTime(kSlowRate, kSlowSeconds);
    // The side weapon's lesson has to wait for the board to shrink, since it opens the same one.
    // If that lesson is already done, the board stays closed.
    CloseBoard(ccTutorial1).OnComplete(*this, [this] { ShowTutorialBoard("LR"); });
}

void GameScene::FinishTutorialTrap() {
    TutorialHelper::SetTrapState();
    CloseBoard(ccTutorial1);
}

// ---- Money ----

void GameScene::WeaponLevelUpEffectCallback() {
    constexpr float kLifeSeconds = 3;
    constexpr float kHeight = 0.001f;
    constexpr float kScale = 0.94f;

    SampleSound2D::PlayEffect(kLevelUpSound);
    // Hung on the car's parent and not on the car, so the effect stays where the level was gained
    // while the car drives on.
    Node& effect = GameManager::PlayITOEffect("levelup", mHost->GetNode().Parent(), kLifeSeconds);
    effect.SetPosition({mHost->Position().x, kHeight, mHost->Position().z});
    effect.SetLocalScale(kScale);
}

// The labels hold plain text, so a change in the stored amounts shows only after this or one of
// the three methods below has run.
void GameScene::RefreshCurrencyCount() {
    RefreshCash(Game().GetCashCount());
    RefreshDiamond(Game().GetDiamondCount());
    RefreshFlag(Game().GetFlagCount());
}

void GameScene::RefreshCash(int cash) {
    ccCashLabel->SetText(KMHelper::KM(cash));
}

void GameScene::RefreshDiamond(int diamonds) {
    ccDiamondLabel->SetText(KMHelper::KM(diamonds));
}

void GameScene::RefreshFlag(int flags) {
    ccFlagLabel->SetText(KMHelper::KM(flags));
}

}  // namespace battle
