/*
 * Drives popups, toasts, message boxes and the waiting screen with simulated presses and stepped
 * time, then checks the scene, the diary or the captured log. The fixture puts a panel template in
 * memory and stops game time, so the popups have to animate on unscaled time. Offer is the sample
 * popup opened from that template, and its exit handler counts the exits that get through. Tests
 * that must see a popup destroyed hold it by Ref, which turns false once it is gone.
 */
#include "core/text/string_template.h"
#include "core/ui/message_box.h"
#include "core/ui/popup_panel.h"
#include "core/ui/tips.h"
#include "core/ui/waitting_dialog.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit_test.h"

namespace core {
namespace {

class Offer final : public SinglePopup<Offer> {
public:
    // While an Offer still lives, even one that is closing, it is returned as it is and the
    // callback does not run, so a later price is ignored.
    static Offer& Create(Node& parent, int price) {
        return Open("Test/Offer", parent, [&](Offer& offer) { offer.price = price; });
    }

    int price = 0;
    int exits = 0;
    Child<Image> ccBG{this, "BG"};
    Child<> ccNode{this, "Node"};
    Child<CustomButton> ccLeave{this, "Leave"};

private:
    void OnViewCreated() override {
        OnExitClick(ccLeave, [this] { ++exits; });
    }
};

class Popups : public KitTest {
protected:
    Popups() {
        // The names BG, Node and Leave must match the children that Offer binds. The node @9001
        // starts inactive and without a text, and opening the popup has to fill it from the text
        // table by its name.
        Resources::Provide("Test/Offer", "json", R"({"components": {"CanvasGroup": {}}, "children": [
            {"name": "BG", "components": {"RectTransform": {"size": [768, 1280]}, "Image": {"takesHits": true}}},
            {"name": "Node", "children": [
                {"name": "@9001", "active": false, "components": {"Text": {}}},
                {"name": "Leave", "components": {"RectTransform": {"size": [200, 100]}, "Image": {"takesHits": true},
                                                 "CustomButton": {}}}]}]})");
        Time::SetScale(0);
    }
    Offer& Open(int price = 1) { return Offer::Create(mCanvas, price); }
};

TEST_F(Popups, ShowAndGoInEitherStyleWhileTheGameIsPaused) {
    // The seconds are how long each style takes to close.
    for (const auto& [style, seconds] : {std::pair{Offer::eFadeAndScale, 0.3f}, {Offer::eNormalFade, 0.5f}}) {
        Ref<Offer> offer = Open();
        EXPECT_EQ(offer->GetNode().Find<Text>("@9001")->GetText(), StringTemplate::Text("@9001"));
        offer->SetShowScaleRate(0.85f);
        EXPECT_TRUE(offer->doPanelClickedAction(style));
        EXPECT_EQ(offer->ccBG->Alpha(), 0);
        RunFor(0.6f);
        EXPECT_EQ(offer->ccBG->Alpha(), 0.5f);
        EXPECT_EQ(offer->ccNode->LocalScale().x, style == Offer::eFadeAndScale ? 0.85f : 1);
        EXPECT_TRUE(offer->doPanelClickedAction(style, false));
        EXPECT_EQ(*PopPanelShowCount::count, 1);

        EXPECT_FALSE(offer->doPanelClickedAction(style));
        // Stops 0.05 s before the end of the closing. In the first style the popup must then be
        // gone at 0.25 + 0.1 = 0.35 s, so neither Hide nor the refused reopening may start the 0.3
        // s afresh.
        RunFor(seconds - 0.05f);
        offer->Hide();
        EXPECT_FALSE(offer->doPanelClickedAction(style)) << "a closing popup cannot come back";
        RunFor(0.1f);
        EXPECT_FALSE(offer);
        EXPECT_EQ(*PopPanelShowCount::count, 0);
    }
}

TEST_F(Popups, OnlyOneOfAKindLives) {
    Open(1).Hide();
    EXPECT_EQ(Open(2).price, 1);
    RunFor(1);
    EXPECT_EQ(Open(3).price, 3);
}

TEST_F(Popups, HaveOneExitThatWaitsForAnAdvert) {
    Offer& offer = Open();
    const Node& leave = offer.ccLeave.GetNode();
    ASSERT_TRUE(offer.Gate().BeginAdvert());
    EXPECT_FALSE(offer.Gate().BeginAdvert());
    EXPECT_FALSE(offer.Gate().TakeExit());
    Tap(leave);
    // The running advert holds back the press feedback as well as the exit.
    EXPECT_EQ(Diary(), "");

    offer.Gate().EndAdvert();
    // The first tap takes the only exit the gate has to give, so the second tap and the direct
    // TakeExit get nothing.
    Tap(leave);
    Tap(leave);
    EXPECT_EQ(offer.exits, 1);
    EXPECT_FALSE(offer.Gate().TakeExit());
}

TEST_F(Popups, APressHeldWhileTheyCloseDoesNothing) {
    Offer& offer = Open();
    offer.ccLeave->onClick.Add(*this, Noting("click"));
    Down(Middle(offer.ccLeave.GetNode()));
    offer.Hide();
    Up();
    // Sound and haptic come from the press itself, before Hide. The click would come with the
    // release, which now falls on a closing popup.
    EXPECT_EQ(Diary(), "sound 1002, haptic");
}

TEST_F(Popups, OneWithoutADimmerWarnsAndStays) {
    LogCapture warnings(LogLevel::Warning);
    Ref<PopupPanel> bar = View(R"({"name": "Bar"})").Add<PopupPanel>();
    bar->Show();
    bar->Hide();
    RunFor(1);
    EXPECT_TRUE(bar);
    EXPECT_TRUE(warnings.Contains("Bar Miss Gameobject : BG!"));
}

TEST_F(Popups, AToastDropsOtherTextsUntilItIsGoneAndLetsTheFingerThrough) {
    // Gives the text when there is exactly one label, otherwise a count, so a second toast on
    // screen fails the comparison too.
    const auto shown = [&] {
        const auto labels = mCanvas->GetAllInChildren<Text>();
        return labels.size() == 1 ? labels[0]->GetText() : fmt::format("{} toasts", labels.size());
    };
    Tips::Show("first");
    RunFor(1);
    Tips::Show("second");
    EXPECT_EQ(shown(), "first");
    EXPECT_FALSE(HitTest(Middle(*mCanvas->Find("Tips"))));
    // 2.1 s after the first toast it is gone, and a new text is accepted again.
    RunFor(1.1f);
    Tips::Show("third");
    EXPECT_EQ(shown(), "third");
}

TEST_F(Popups, AMessageBoxScrollsOverItsWholeTextUntilConfirmed) {
    Ref<Node> box = MessageBox::Create(StringTemplate::Text("@9016")).GetNode();
    const Text& text = *box->Find<Text>("Text");
    // The text has to be taller than the viewport, or the check that nothing overflows would prove
    // nothing about scrolling.
    EXPECT_GT(text.PreferredHeight(), box->Find<RectTransform>("Viewport")->Height());
    EXPECT_FALSE(text.Overflows());
    Tap(*box->Find("confirm"));
    EXPECT_FALSE(box);

    // The app tag decides whether the word is replaced, and then each occurrence of it is.
    for (const auto& [tag, shown] : {std::pair{"other", "游戏和游戏"}, {"Kalvo_an_hw", "应用和应用"}}) {
        mAppTag = tag;
        EXPECT_EQ(MessageBox::Create("游戏和游戏").GetNode().Find<Text>("Text")->GetText(), shown);
    }
}

TEST_F(Popups, TheWaitingScreenOutlivesASceneAndCanBeCalledBack) {
    Resources::Provide("Scenes/Empty", "json", "{}");
    WaittingDialog::Show();
    Scenes::Load("Empty");
    RunFor(0.4f);
    WaittingDialog::Hide();
    RunFor(0.2f);
    // Called 0.2 s into the hiding. Were that hiding to run on, the screen would be gone within
    // the next second, as 0.4 s is enough for it at the end.
    WaittingDialog::Show();
    RunFor(1);
    EXPECT_TRUE(HitTest({10, 10}));
    WaittingDialog::Hide();
    RunFor(0.4f);
    EXPECT_FALSE(HitTest({10, 10}));
}

}  // namespace
}  // namespace core
