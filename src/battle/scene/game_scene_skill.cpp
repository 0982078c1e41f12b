/*
 * Runs the top weapon's skill button through its cycle. The ring fills, SkillActiveAction stores a
 * charge and wakes the weapon, a tap fires it, and the ring drains until OnSkillEnded either
 * readies the next stored charge or starts filling again. SkillIsEffect blocks further taps while
 * a skill runs, and ShowSkillTarget lets OnUpdate turn on target hints. The charge counts live in
 * GameManager, and SkillUnlimited keeps them at their maximum.
 */
#include "app/state/car_stuffs_helper.h"
#include "battle/scene/game_scene.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/tips.h"
#include "core/ui/ui_atlas.h"
#include "engine/ui/tweens.h"
#include "vehicles/car/car_host.h"
#include "vehicles/weapons/weapon_helper.h"
#include "world/map/game_world_map.h"

namespace battle {
namespace {

constexpr const char* kSkillTween = "SkillProgress";
constexpr std::string_view kChargedSound = "9037";
constexpr float kPressedScale = 1.05f;

// Seconds.
constexpr float kPress = 0.1f;
constexpr float kChargeBeat = 0.1f;
constexpr float kFaceFade = 0.2f;
constexpr float kWindUp = 1.25f;  // from the firing until the ring begins to drain

void ScaleButton(Node& button, float scale) {
    // Stops the scaling still under way, so a quick press and release do not pull the button two
    // ways.
    tween::Kill(button);
    tween::Scale(button, scale, kPress).Linear();
}

void SpinOnce(Node& node) {
    node.SetLocalRotation(kIdentity);
    tween::LocalSpin(node, {0, 0, 360}, kWindUp).Ease(Ease::OutBack);
}

}  // namespace

// Null when there is no car or the car has no top weapon, so callers test the result.
Ref<WeaponHelper> GameScene::TopWeapon() const {
    return mHost ? mHost->TopWeaponHelper : nullptr;
}

bool GameScene::IsSkillReady() const {
    return TopWeapon() && SkillCanUse() && !SkillIsEffect;
}

// ---- The button ----

void GameScene::RefreshSkillBtn() {
    ccSkillBtn->SetActive(bool(TopWeapon()));
    // The rest needs a weapon in use to take the icon from. Without one, the button stays hidden.
    if (!TopWeapon()) return;
    ccSkillBtn->SetLocalScale(1);
    ccSkillIcon->sprite = UIAtlas::GetSprite(UIAtlas::Icons, CarStuffsHelper::GetUsedTTemplate()->Weapon->StoreIcon);
    ccSkillBtnProgress->SetFillAmount(0);
    SetSkillFaces(false);

    // Each effect is created once and kept. It is stopped straight away, so that later PlayEffects
    // calls can start it when needed.
    if (!mSkillEffectIdle) mSkillEffectIdle = GameManager::PlayITOEffect("UltimateSkill_idle", *ccSkillBtn, 0);
    if (!mSkillEffectReady) mSkillEffectReady = GameManager::PlayITOEffect("UltimateSkill_ready", *ccSkillBtn, 0);
    GameManager::StopEffects(mSkillEffectIdle);
    GameManager::StopEffects(mSkillEffectReady);
}

void GameScene::RefreshSkillLabel() {
    ccSkillLabel->SetText(SkillUnlimited ? "∞" : std::to_string(Game().SkillStorageCountCur));
}

void GameScene::SetSkillFaces(bool charged) {
    // A delayed fade may still be waiting, and would change the faces again after they were set
    // here.
    tween::Kill(*ccBtnImage1);
    tween::Kill(*ccBtnImage2);
    ccBtnImage1->SetAlpha(charged ? 0 : 1);
    ccBtnImage2->SetAlpha(charged ? 1 : 0);
}

void GameScene::FadeSkillFaces(bool charged, float delay) {
    tween::Kill(*ccBtnImage1);
    tween::Kill(*ccBtnImage2);
    tween::Fade(*ccBtnImage1, charged ? 0 : 1, kFaceFade).Delay(delay);
    tween::Fade(*ccBtnImage2, charged ? 1 : 0, kFaceFade).Delay(delay);
}

// ---- Charges ----

void GameScene::AddSkillStorageCount() {
    GameManager& game = Game();
    const int most = game.SkillStorageCountMax;
    // The stock stops at its maximum: with a limit of 3, a count of 2 becomes 3 and a count of 3
    // stays 3.
    game.SkillStorageCountCur = SkillUnlimited ? most : std::min(game.SkillStorageCountCur + 1, most);
    GameManager::PlayEffects(mSkillEffectReady);
    RefreshSkillLabel();
}

void GameScene::ReduceSkillStorageCount() {
    GameManager& game = Game();
    // Never falls below 0, and an unlimited stock is put back to its maximum instead of shrinking.
    game.SkillStorageCountCur = SkillUnlimited ? game.SkillStorageCountMax : std::max(game.SkillStorageCountCur - 1, 0);
    RefreshSkillLabel();
}

void GameScene::StartProgressSkillBtn() {
    if (!TopWeapon()) return;
    // The weapon sets how long the ring takes to fill. At the end the charge is granted by
    // SkillActiveAction.
    tween::FillAmount(ccSkillBtnProgress, 1, mHost->GetActivityWeaponResumeTime())
        .Linear()
        .OnComplete(Call(&GameScene::SkillActiveAction));
    RefreshSkillLabel();
}

// The sound comes at once, the face change and the charge after 0.1 s, and the weapon wakes after
// 0.2 s. The two timers use real time, so slow motion does not hold them back.
void GameScene::SkillActiveAction() {
    SampleSound2D::PlayEffect(kChargedSound);
    ShowSkillTarget = true;
    FadeSkillFaces(true, kChargeBeat);
    AfterReal(kChargeBeat, [this] {
        GameManager::PlayEffects(mSkillEffectIdle);
        AddSkillStorageCount();
        ccSkillBtnProgress.GetNode().SetActive(false);
    });
    mWeaponWakes = true;
    AfterReal(2 * kChargeBeat, [this] { WakeWeapon(); });
}

void GameScene::WakeWeapon() {
    const auto weapon = TopWeapon();
    // The timer and a quick tap both lead here. Clearing the flag makes the first of them wake the
    // weapon and the second do nothing.
    if (!std::exchange(mWeaponWakes, false) || !weapon) return;
    weapon->HelperActive();
    if (ShowSkillTarget && Time::Scale() > 0) weapon->SetHintTargets(true);
}

void GameScene::ChargeFullSkillBtn(bool chargeByItem) {
    if (!TopWeapon()) return;
    SampleSound2D::PlayEffect(kChargedSound);
    ShowSkillTarget = true;
    TopWeapon()->HelperActive();
    ccSkillBtnProgress->SetFillAmount(1);
    ccSkillBtnProgress.GetNode().SetActive(false);
    GameManager::PlayEffects(mSkillEffectIdle);
    // With an item, AddSkillStorageCount has just played this effect.
    if (!chargeByItem) GameManager::PlayEffects(mSkillEffectReady);
    SetSkillFaces(true);
}

void GameScene::ClearSkillCD() {
    if (!TopWeapon()) return;
    AddSkillStorageCount();
    // In mid-skill only the stock grows. OnSkillEnded finds the extra charge and readies the
    // button then.
    if (SkillIsEffect) return;
    StopSkillRing();
    ChargeFullSkillBtn(true);
}

// Two kills are needed: one for the ring's own tween while it charges, and one by name for the
// firing sequence, which belongs to the scene.
void GameScene::StopSkillRing() {
    tween::Kill(*ccSkillBtnProgress);
    tween::Kill(kSkillTween);
}

void GameScene::StopProgressSkillBtn() {
    StopSkillRing();
    ccSkillBtn->SetActive(false);
    // Or a target could open its lesson over the end of the run.
    ShowSkillTarget = false;
    if (const auto weapon = TopWeapon()) weapon->SetHintTargets(false);
}

// ---- Firing ----

void GameScene::OnSkillBtnTouchBegin() {
    if (!IsSkillReady()) return;
    IsClickSkillBtn = true;
    IsDragSkillBtn = false;
    ScaleButton(ccSkillBtn, kPressedScale);
}

void GameScene::OnSkillBtnDrag() {
    if (!IsSkillReady() || !IsClickSkillBtn) return;
    // A press that turns into a drag no longer fires on release.
    IsDragSkillBtn = true;
    ScaleButton(ccSkillBtn, 1);
}

void GameScene::OnSkillBtnTouchEnd() {
    if (!IsSkillReady() || !std::exchange(IsClickSkillBtn, false)) return;
    ScaleButton(ccSkillBtn, 1);
    if (!IsDragSkillBtn) OnSkillBtnClicked();
}

void GameScene::OnSkillBtnClicked() {
    if (!TopWeapon()) return;
    WakeWeapon();  // a quick tap comes before that, which would else light the weapon up in mid-skill
    // A weapon with hint type 0 needs an opponent to aim at. The check comes before the charge is
    // spent, so a tap without a target costs nothing.
    if (TopWeapon()->HintType == 0 && !Map().GetNearestCarAI()) return Tips::Show(StringTemplate::Text("@3009"));

    SkillIsEffect = true;
    ReduceSkillStorageCount();
    GameManager::StopEffects(mSkillEffectIdle);
    GameManager::StopEffects(mSkillEffectReady);
    FadeSkillFaces(false, 0);
    SpinOnce(ccBtnImage1.GetNode());
    SpinOnce(ccSkillBtnProgress.GetNode());

    float resumeTime = 0, duration = 0;
    // The call fills in both numbers, and duration decides how long the ring takes to drain.
    mHost->ActivityWeaponAttack(resumeTime, duration);
    ccSkillBtnProgress.GetNode().SetActive(true);
    ccSkillBtnProgress->fill = Fill::CounterClockwise;
    // The drain waits for the wind-up, so a duration of 4 s ends the skill 5.25 s after the tap.
    // The name lets StopSkillRing cancel the whole sequence, including the call to OnSkillEnded.
    tween::Sequence(*this)
        .Wait(kWindUp)
        .Append(tween::FillAmount(ccSkillBtnProgress, 0, duration).Linear())
        .Call([this] { OnSkillEnded(); })
        .Id(kSkillTween);
}

void GameScene::OnSkillEnded() {
    ShowSkillTarget = SkillIsEffect = false;
    // With a charge left the button is ready again at once, and ChargeFullSkillBtn sets
    // ShowSkillTarget back to true. The hints are switched off only when the ring has to fill
    // anew.
    if (SkillCanUse()) return ChargeFullSkillBtn(false);
    ccSkillBtnProgress->fill = Fill::Clockwise;
    StartProgressSkillBtn();
    if (const auto weapon = TopWeapon()) weapon->SetHintTargets(false);
}

}  // namespace battle
