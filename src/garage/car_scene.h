#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/state/scene_links.h"
#include "app/state/w_info.h"
#include "app/state/weapon_groups.h"
#include "core/ui/ui_event.h"
#include "engine/tween/authored_tweens.h"
#include "engine/ui/canvas.h"
#include "garage/attribute_row.h"
#include "world/map/game_world_map.h"

namespace vehicles {
class CarHost;
}

namespace garage {

class WeaponItem;

/// The garage: one live car on a turntable, the ways to unlock it, and the store of weapons for its three slots.
/// It tells the battle its choices through the stored state alone. See docs/garage.md.
class CarScene final : public GarageScene {
public:
    void RefreshCurrencyCount();
    /// The currencies and every store cell.
    void RefreshPanel();
    /// The parent of popups.
    Node& GetUIRoot() const { return ccUIRoot; }

private:
    /// The store page of one weapon slot.
    struct Page {
        std::string code;           // "FR", "LR" or "T", with which the names of its nodes begin
        std::string_view tabSound;  // a sound key
        std::vector<Ref<WeaponItem>> items;
        Ref<WeaponItem> selected;  // the show car carries this one's weapon
        Ref<WeaponItem> equipped;
    };

    // ---- The scene (car_scene.cpp) ----

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBackBtnClicked();
    void AddCar(bool dropAction);
    void BuildShowCar();
    void TurnNamePlate();
    void HoldTurntable();

    // ---- Paging through the cars (car_scene_paging.cpp) ----

    void InitCarPageLayer();
    Node& AddArrow(std::string name, std::string_view sprite, std::function<void()> onClick);
    void RefreshCarPageLayer();
    void RefreshCarPagesNewDot();
    bool HasCar(int index) const { return index >= 1 && index <= mCount; }
    void OnLeftArrowClicked() { ChangeCarPage(-1); }
    void OnRightArrowClicked() { ChangeCarPage(1); }
    void ChangeCarPage(int step);
    /// How far a swipe has pulled the car, in world units.
    float GetOffset(const PointerEvent& ped) const;
    void OnTouchScreenBegin(const PointerEvent& ped);
    void OnDragScreen(const PointerEvent& ped);
    void OnTouchScreenEnd();
    void ShiftCarRoot(float offset);

    // ---- Unlocking a car (car_scene_unlock.cpp) ----

    void RefreshCarUnlockInfo();
    void ShowCarOffer();
    void onCAdsBtnClicked();
    void OnCDiamondBtnClicked();
    void OnCGotBtnClicked();
    void UnlockCar(std::string_view unlockType, int diamondsSpent, int adsLeft);
    static void StartTrialRide(const CarTemplate& car);
    static void EventTrial(const CarTemplate& car);

    // ---- The store's pages (car_scene_pages.cpp) ----

    /// The page's node whose name is its code and this.
    Node& PartOf(const Page& page, std::string_view part) const;
    /// None for a code that names no slot.
    Page* PageOf(std::string_view type);
    int SlotOf(const Page& page) const { return static_cast<int>(&page - mPages.data()); }
    void FillPage(Page& page, const std::vector<WInfo>& offers);
    Node& CreateItem(Page& page);
    void ChooseOpeningPage();
    void OnTabClicked(Page& page);
    void SwitchPages(bool needSound);
    void FindDefaultSelectedItem(bool refreshAll);
    Ref<WeaponItem> FindNeedLocatedItem();
    void ResetScrollViewPosition();
    void RefreshFlag(const Page& page);
    void RefreshWeaponPagesNewDot();
    void ItemsButtonShowTrack() const;

    // ---- Fitting weapons, and the attribute panel (car_scene_weapons.cpp) ----

    void OnWeaponItemSelected(WeaponItem& item, const std::string& type, bool needSound);
    void OnWeaponItemEquiped(WeaponItem& item, const std::string& type, bool needSound);
    void WeaponLevelUpCallback(WeaponItem& item, const std::string& type, bool needSound);
    /// Whichever screen asked for the level.
    void OnLevelStored(const StoreTemplate& offer);
    /// With `action` the panel slides away, and comes back with the new values.
    void ReinitAttributeLayer(bool action);
    /// The baseline is the car with its fitted weapons at their stored levels; a preview is compared with it.
    void ReinitAttributeLayer();
    void RefreshAttributeLayer() const;

    int mCount = 0;         // of cars
    int mShowCarIndex = 0;  // from 1
    const CarTemplate* mCarTemplate = nullptr;
    Ref<CarHost> mCar;
    bool IsOpenCar = false;
    bool IsUnlockCar = false;    // open and owned
    bool EnterByLocate = false;  // the garage was opened to show this car, which so keeps its new mark for now
    bool UpdateComplete = false;
    int DiamondCost = 0;  // of the adverts that the shown car still needs

    Ref<Node> LeftArrow, RightArrow;
    std::vector<Ref<Node>> mCarPageIndexImages;
    Vec3 CarRootPosition;                       // at rest
    std::optional<float> mLastTouchScreenPosX;  // where the swipe began, in pixels; none once it has turned a page

    std::array<Page, kWeaponGroups.size()> mPages{{{"FR", "1010_c"}, {"LR", "1010"}, {"T", "1010_b"}}};  // by slot
    Page* mPageCur = &mPages[kSlotLR];
    Page* mPagePre = mPageCur;
    std::optional<AttributeRow> mHP, mPower;

    Child<GameWorldMap> ccCarRoot_GameWorldMap{this, "CarRoot"};
    Child<TweenAnimation> ccCarSpin{this, "CarRoot"}, ccTurntableSpin{this, "Turntable"};
    Child<> ccParticlePos{this, "ParticlePos"};
    Child<Canvas> ccCanvas{this, "Canvas"};
    Child<UIEvent> ccFullScreenEvent{this, "FullScreenEvent"};
    Child<> ccUIRoot{this, "UIRoot"}, ccFlagBg{this, "FlagBg"}, ccNameBg{this, "NameBg"};
    Child<> ccStarLayer{this, "StarLayer"}, ccCarPageLayer{this, "CarPageLayer"}, ccLocatePos{this, "LocatePos"};
    Child<> ccPageBtnLayer{this, "PageBtnLayer"}, ccWeaponLayer{this, "WeaponLayer"};
    Child<> ccCUnlockLevel{this, "CUnlockLevel"}, ccCUnlockAds{this, "CUnlockAds"}, ccGotLabel{this, "GotLabel"};
    Child<RectTransform> ccAttributeLayer{this, "AttributeLayer"};
    Child<Text> ccCashLabel{this, "CashLabel"}, ccDiamondLabel{this, "DiamondLabel"}, ccFlagLabel{this, "FlagLabel"};
    Child<Text> ccNameLabel{this, "NameLabel"};
    Child<Text> ccCUnlockLevelLabel{this, "CUnlockLevelLabel"}, ccCUnlockAdsLabel{this, "CUnlockAdsLabel"};
    Child<Text> ccCDiamondBtnLabel{this, "CDiamondBtnLabel"}, ccCAdsBtnLabel{this, "CAdsBtnLabel"};
    Child<CustomButton> ccBackBtn{this, "BackBtn"}, ccCDiamondBtn{this, "CDiamondBtn"};
    Child<CustomButton> ccCAdsBtn{this, "CAdsBtn"}, ccCGotBtn{this, "CGotBtn"};
};

}  // namespace garage
