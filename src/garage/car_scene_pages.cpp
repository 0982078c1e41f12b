// The store's three pages, with their tabs and the flags that show what each slot holds.

#include "app/state/alert_dot_helper.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "core/ui/ui_atlas.h"
#include "engine/base/log.h"
#include "garage/car_scene.h"
#include "garage/weapon_item.h"

namespace garage {
namespace {

// Offsets within a tab. The current tab uses the second one, 13.5 units higher.
constexpr Vec3 kDotOnTab{65, 35, 0};
constexpr Vec3 kDotOnRaisedTab{65, 48.5f, 0};

}  // namespace

// The name is built and looked up at each call, so code "FR" with part "Btn" finds the node
// "FRBtn". Renaming a node in the scene breaks this at run time, not at compile time.
Node& CarScene::PartOf(const Page& page, std::string_view part) const {
    const std::string name = fmt::format("{}{}", page.code, part);
    return Child<>(this, name);
}

// The pointer leads into mPages and stays valid as long as the scene does. Callers must test it
// for null.
CarScene::Page* CarScene::PageOf(std::string_view type) {
    const auto page = std::ranges::find(mPages, type, &Page::code);
    return page == mPages.end() ? nullptr : &*page;
}

// Meant to run once for each page, since every run adds another click handler. The lambdas may
// hold the page by reference because mPages never moves its elements. The grid is given the
// addresses of the offers, so the vector has to outlive at least the update at the end, and the
// cell factory must be set before that update.
void CarScene::FillPage(Page& page, const std::vector<WInfo>& offers) {
    PartOf(page, "Btn").Get<CustomButton>()->onClick.Add(*this, [this, &page] { OnTabClicked(page); });
    ScrollRectSwapperGrid& grid = *PartOf(page, "ScrollView").Get<ScrollRectSwapperGrid>();
    for (const WInfo& offer : offers) grid.Add(&offer);
    grid.onCreateCellItem = [this, &page]() -> Node& { return CreateItem(page); };
    grid.ExcuteUpdate();
}

// All pages share the same three handlers. A cell passes its own slot code along, and the handler
// finds the page again through PageOf. The cell must also enter page.items, the list that
// selection, locating and level refreshes walk through.
Node& CarScene::CreateItem(Page& page) {
    WeaponItem& item = WeaponItem::Create(*this);
    item.SelecteCallback.Add(*this, std::bind_front(&CarScene::OnWeaponItemSelected, this));
    item.EquipCallback.Add(*this, std::bind_front(&CarScene::OnWeaponItemEquiped, this));
    item.LevelUpCallback.Add(*this, std::bind_front(&CarScene::WeaponLevelUpCallback, this));
    page.items.emplace_back(item);
    return item.GetNode();
}

// `located` is a reference, so the fallback is written back to GameManager, where
// FindNeedLocatedItem later picks it up to scroll to it. A slot outside the pages leaves the
// current page as it was.
void CarScene::ChooseOpeningPage() {
    const StoreTemplate*& located = GameManager::getInstance().LocateStoreTemplate;
    if (located == nullptr) located = CarStuffsHelper::GetUsedLRTemplate();
    if (located != nullptr && located->Slot >= 0 && located->Slot < std::ssize(mPages))
        mPageCur = &mPages[located->Slot];
}

// Tapping the current tab must do nothing. Otherwise mPagePre would become the current page too
// and the sounds would play again. Going from LR to FR leaves mPagePre at LR and mPageCur at FR.
void CarScene::OnTabClicked(Page& page) {
    if (&page == mPageCur) return;
    SampleSound2D::PlayEffect(page.tabSound);
    mPagePre = std::exchange(mPageCur, &page);
    SwitchPages(true);
}

void CarScene::SwitchPages(bool needSound) {
    for (const Page& page : mPages) {
        const bool current = &page == mPageCur;
        UIAtlas::ShowNative(*PartOf(page, "Btn").Get<Image>(), UIAtlas::Game,
                            current ? "store_select_1" : "store_select_2");
        PartOf(page, "ScrollLayer").SetActive(current);
    }
    if (needSound) SampleSound2D::PlayEffect("1010");
    // Selecting the fitted weapon again takes the same path as a tap on its cell, only silently,
    // so that the car, the cell's light and the panel all go back together.
    if (mPagePre != mPageCur) {
        Log::Debug("Left the {} page", mPagePre->code);
        // A preview ends with its page. The cells know only the kit of the car in use, which a locked car must not get.
        if (mPagePre->equipped && IsUnlockCar) OnWeaponItemSelected(*mPagePre->equipped, mPagePre->code, false);
    }
    RefreshWeaponPagesNewDot();
    ItemsButtonShowTrack();
}

// Rebuilds the selection of each page from the stored state, without touching the show car. A page
// where nothing is equipped ends with both pointers null, and its flag shows the default icon.
// IsUnlockCar must be up to date before this, because RefreshFlag reads it.
void CarScene::FindDefaultSelectedItem(bool refreshAll) {
    for (Page& page : mPages) {
        if (page.selected) page.selected->SetSelected(false);
        page.selected = page.equipped = nullptr;
        for (const Ref<WeaponItem>& item : page.items) {
            // This has to come before the test of IsEquip, which is only as fresh as the cell's
            // last refresh.
            if (refreshAll) item->RefreshItem();
            if (!item->IsEquip) continue;
            page.selected = page.equipped = item;
            item->SetSelected(true);
            // A second refresh is needed, since the light and the upgrade button depend on the
            // selection made just now.
            item->RefreshItem();
        }
        RefreshFlag(page);
    }
}

// Takes the request out of GameManager, so it is served once. Only the current page is searched,
// which is why ChooseOpeningPage has to come first.
Ref<WeaponItem> CarScene::FindNeedLocatedItem() {
    const StoreTemplate* located = std::exchange(GameManager::getInstance().LocateStoreTemplate, nullptr);
    for (const Ref<WeaponItem>& item : mPageCur->items)
        if (item->mTemplate == located) return item;
    return nullptr;
}

void CarScene::ResetScrollViewPosition() {
    const Ref<WeaponItem> item = FindNeedLocatedItem();
    if (!item) return;
    const ScrollView& list = *PartOf(*mPageCur, "ScrollView").Get<ScrollView>();
    RectTransform& content = *list.content;
    const float marker = content.GetNode().InverseTransformPoint(ccLocatePos->Position()).x;
    // Shifts the content by the distance between the marker and the cell, both measured in the
    // content's own space, which brings the cell under the marker.
    const float wanted = content.AnchoredPosition().x + marker - item->GetNode().LocalPosition().x;
    // Keeps the list from being pulled past either end. With a frame of 600 and content of 1000
    // the range is -400 to 0, so a wanted -600 becomes -400. Content narrower than the frame makes
    // the lower bound positive, and the outer min then holds it at 0.
    content.SetAnchoredX(std::min(0.f, std::max(wanted, list.Frame().Width() - content.Width())));
}

// page.equipped alone is not enough: it can be set while a locked car is on show, and the flag
// must then keep the default icon.
void CarScene::RefreshFlag(const Page& page) {
    const Node& flag = PartOf(page, "Flag");
    const bool armed = page.equipped && IsUnlockCar;
    flag.FindChild("DefaultIcon")->SetActive(!armed);
    Node& icon = *flag.FindChild("Icon");
    icon.SetActive(armed);
    if (armed) icon.Get<Image>()->sprite = UIAtlas::GetSprite(UIAtlas::Icons, page.equipped->IconName);
}

void CarScene::RefreshWeaponPagesNewDot() {
    for (const Page& page : mPages) {
        const bool current = &page == mPageCur;
        Node& dot = PartOf(page, "NewDot");
        // The alert key is "W" and the code, such as "WFR". The open page needs no dot on its tab,
        // as its cells show their own.
        dot.SetActive(!current && AlertDotHelper::HaveNew("W" + page.code));
        dot.SetLocalPosition(current ? kDotOnRaisedTab : kDotOnTab);
    }
}

// Only an equipped cell can offer an upgrade, so no other needs asking. The cell itself drops the
// report if the upgrade takes no advert.
void CarScene::ItemsButtonShowTrack() const {
    if (mPageCur->equipped) mPageCur->equipped->SendButtonShow();
}

}  // namespace garage
