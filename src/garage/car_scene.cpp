// Setting the garage up, and the car on its turntable.

#include "garage/car_scene.h"

#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "app/state/item_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/choice_gate.h"
#include "core/util/km_helper.h"
#include "engine/platform/input.h"
#include "garage/weapon_item.h"
#include "vehicles/car/car_host.h"

namespace garage {
namespace {

constexpr float kMusicFade = 1;  // seconds
constexpr float kShowSpring = 100000;
constexpr float kShowDamper = 2500;
constexpr float kDropHeight = 0.5f;
constexpr float kDropSeconds = 0.75f;  // the name plate turns and the turntable waits for this long
constexpr std::string_view kDropSequence = "CarSceneDrop";

}  // namespace

void CarScene::OnCreate() {
    GameManager& game = GameManager::getInstance();
    game.SetCarScene(*this);
    game.SetGameScene(nullptr);
    SampleSound2D::StopAllEffect();
    SampleSound2D::PlayBackground("1001", kMusicFade, kMusicFade);
    LocalizeLabels(GetNode());

    CarRootPosition = ccCarRoot->LocalPosition();
    mHP.emplace(ccAttributeLayer.GetNode(), "HP", GameManager::GetGlobalTemplateABTString("AttributeMaxHP"));
    mPower.emplace(ccAttributeLayer.GetNode(), "GS", GameManager::GetGlobalTemplateABTString("AttributeMaxPower"));
    mCount = GlobalTemplate::Int("CarCount");

    ccFullScreenEvent->onPointerDown.Add(*this, [this](const PointerEvent& ped) { OnTouchScreenBegin(ped); });
    ccFullScreenEvent->onDrag.Add(*this, [this](const PointerEvent& ped) { OnDragScreen(ped); });
    ccFullScreenEvent->onPointerUp.Add(*this, [this](const PointerEvent&) { OnTouchScreenEnd(); });
    ccBackBtn->onClick.Add(*this, [this] { OnBackBtnClicked(); });
    ccCDiamondBtn->onClick.Add(*this, [this] { OnCDiamondBtnClicked(); });
    ccCAdsBtn->onClick.Add(*this, [this] { onCAdsBtnClicked(); });
    ccCAdsBtn.GetNode().Add<ChoiceGate>();  // It alone waits for its advert; see onCAdsBtnClicked.
    ccCGotBtn->onClick.Add(*this, [this] { OnCGotBtnClicked(); });
    CarStuffsHelper::LevelStored->Add(*this, [this](const StoreTemplate& offer) { OnLevelStored(offer); });

    const ItemManager& catalogue = ItemManager::Instance();
    FillPage(mPages[kSlotFR], catalogue.wfrInfos);
    FillPage(mPages[kSlotLR], catalogue.wlrInfos);
    FillPage(mPages[kSlotT], catalogue.wtInfos);

    const CarTemplate* located = std::exchange(game.LocateCarTemplate, nullptr);
    EnterByLocate = located != nullptr;
    mShowCarIndex = EnterByLocate ? located->Index : CarIndexHelper::GetUsed(false);
    ChooseOpeningPage();

    InitCarPageLayer();
    RefreshCarPageLayer();
    ccFlagBg->SetActive(game.FlagShow());
    AddCar(false);
    // Not before: a located car may just have become the car in use, and the cells show that car's kit.
    RefreshPanel();
    game.ShowBanner();
}

void CarScene::OnUpdate() {
    if (!*LoadingScene::Loading && Input::WasPressed(Key::Back)) OnBackBtnClicked();
}

void CarScene::OnLateUpdate() {
    if (std::exchange(UpdateComplete, true)) return;
    FindDefaultSelectedItem(false);
    SwitchPages(false);
    ResetScrollViewPosition();
}

void CarScene::OnBackBtnClicked() {
    LoadingScene::GotoScene(kGameScene);
}

void CarScene::RefreshCurrencyCount() {
    const GameManager& game = GameManager::getInstance();
    ccCashLabel->SetText(KMHelper::KM(game.GetCashCount()));
    ccDiamondLabel->SetText(KMHelper::KM(game.GetDiamondCount()));
    ccFlagLabel->SetText(KMHelper::KM(game.GetFlagCount()));
}

void CarScene::RefreshPanel() {
    RefreshCurrencyCount();
    for (const Page& page : mPages)
        for (const Ref<WeaponItem>& item : page.items) item->RefreshItem();
}

// ---- The show car ----

void CarScene::AddCar(bool dropAction) {
    mCarTemplate = HostTemplate::ByIndex(mShowCarIndex).car;
    RefreshCarUnlockInfo();
    if (IsUnlockCar) CarIndexHelper::SetUsed(mShowCarIndex);
    HoldTurntable();
    BuildShowCar();
    ccNameLabel->SetText(IsOpenCar ? StringTemplate::Text(mCarTemplate->Name) : kUnknown);
    if (dropAction) {
        mCar->GetNode().SetLocalPosition(kUp * kDropHeight);
        TurnNamePlate();
        SampleSound2D::PlayEffect("1009");
    }
    ReinitAttributeLayer(dropAction);
    RefreshCarPagesNewDot();
}

void CarScene::BuildShowCar() {
    if (mCar) {
        ccCarRoot_GameWorldMap->RemoveCar(*mCar);
        mCar->GetNode().DestroyNow();
    }
    // A car that is not owned is not the car in use, yet it must be built with its own kit.
    GameManager& game = GameManager::getInstance();
    game.mShowCarIndex = IsUnlockCar ? 0 : mShowCarIndex;
    mCar = CarHost::Create(HostTemplate::ByIndex(mShowCarIndex), ccCarRoot_GameWorldMap);
    game.mShowCarIndex = 0;

    mCar->JustShow = true;
    for (WheelCollider& wheel : mCar->CarWheels->GetAllInChildren<WheelCollider>()) {
        wheel.spring = kShowSpring;
        wheel.damper = kShowDamper;
    }
    // The turning root sets the body's pose every frame, and must not set it back to one between two steps.
    mCar->mainRigidbody().interpolate = false;
    // Nothing brakes it, so it would creep off the middle of the turntable.
    mCar->mainRigidbody().SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY);
}

void CarScene::TurnNamePlate() {
    tween::Kill(*ccNameBg);
    ccNameBg->SetLocalRotation(kIdentity);
    tween::LocalSpin(ccNameBg, {360, 0, 0}, kDropSeconds);
}

void CarScene::HoldTurntable() {
    ccTurntableSpin->Pause();
    ccCarSpin->Pause();
    ccCarRoot->SetRotation(kIdentity);
    tween::Kill(kDropSequence);
    tween::Sequence(*this)
        .Wait(kDropSeconds)
        .Call([this] {
            ccCarSpin->Restart();
            ccTurntableSpin->Play();
        })
        .Id(std::string(kDropSequence));
}

}  // namespace garage
