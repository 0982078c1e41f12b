/*
 * Checks buttons, list items and touch areas by sending them simulated touches. Make builds one
 * control, attaches a listener that notes clicks, and lets a frame pass before the first touch.
 * Sounds, haptics and events all land in one diary, so the expected strings test their order as
 * well as their presence. Reading the diary empties it, and each expectation therefore covers only
 * what happened since the last one.
 */
#include "core/ui/custom_button.h"
#include "core/ui/scroll_rect_drag.h"
#include "core/ui/ui_event.h"
#include "engine/ui/canvas.h"
#include "kit_test.h"

namespace core {
namespace {

// The control is 200 by 100, so kOff, 260 away along y, is well outside it.
constexpr Vec2 kOn{384, 640}, kOff{384, 900};

class Buttons : public KitTest {
protected:
    // The component is passed as a JSON member, such as "CustomButton": {}, and fills the {0}; T
    // must have an onClick event.
    template <class T>
    T& Make(std::string_view component) {
        const auto json =
            R"({"components": {"RectTransform": {"size": [200, 100]}, "Image": {"takesHits": true}, {0}}})";
        T& made = *View(Format(json, component)).Get<T>();
        made.onClick.Add(*this, Noting("click"));
        Frames();
        return made;
    }
};

TEST_F(Buttons, ClickOnlyWhenTheFingerLiftsOverThem) {
    CustomButton& button = Make<CustomButton>(R"("CustomButton": {})");
    button.onTouchBegin.Add(*this, Noting("begin"));
    button.onTouchEnd.Add(*this, Noting("end"));
    button.onClickedEvent.Add(*this, Noting("fallback"));

    Down(kOn);
    Move(kOff);
    // Leaving the button already ends the touch, and coming back begins a new one, which can then
    // click.
    EXPECT_EQ(Diary(), "sound 1002, begin, haptic, end");
    Move(kOn);
    Up();
    EXPECT_EQ(Diary(), "sound 1002, begin, haptic, click, end");

    Down(kOn);
    Move(kOff);
    Up();
    EXPECT_EQ(Diary(), "sound 1002, begin, haptic, end");

    button.onClick.Clear();
    Tap(kOn);
    // The fallback is called only when onClick has no listener; with both attached, the earlier
    // press noted just the click.
    EXPECT_EQ(Diary(), "sound 1002, begin, haptic, fallback, end");
}

TEST_F(Buttons, DisabledOnesFinishAPressButTakeNoNewOne) {
    CustomButton& button = Make<CustomButton>(R"("CustomButton": {"NeedClickUpSound": false})");
    Down(kOn);
    button.setEnable(false);
    Up();
    Tap(kOn);
    // The press that was down when the button was disabled still clicks, and the tap after it
    // leaves no trace.
    EXPECT_EQ(Diary(), "haptic, click");
}

TEST_F(Buttons, ShowAPressWhilePausedAndRecoverFromBeingHidden) {
    Time::SetScale(0);
    const std::pair<const char*, Vec3> kPressedLooks[] = {// alpha, scale, height
                                                          {"Fade", {0.3f, 1, 0}},
                                                          {"Scale", {1, 1.05f, 0}},
                                                          {"UpMove", {1, 1, 9}}};
    for (const auto& [action, pressed] : kPressedLooks) {
        Node& node = Make<CustomButton>(Format(R"("CustomButton": {"touchAction": "{0}"})", action)).GetNode();
        const auto look = [&] {
            // Game time is stopped, so the look can only change if it is animated in unscaled
            // time.
            RunFor(0.15f);
            return Vec3(node.Get<CanvasGroup>()->alpha, node.LocalScale().x, node.LocalPosition().y);
        };
        Down(kOn);
        EXPECT_THAT(look(), IsNear(pressed, 1e-4f)) << action;
        // Hidden under the finger, the button does not see the lift and must return to its resting
        // look by itself.
        node.SetActive(false);
        Up();
        node.SetActive(true);
        EXPECT_THAT(look(), IsNear(Vec3(1, 1, 0), 1e-4f)) << action;
        node.DestroyNow();
    }
}

TEST_F(Buttons, ReportTheirPlacementOnceAfterASecondOnScreen) {
    CustomButton& button = Make<CustomButton>(R"("CustomButton": {"adTrack": "ad_reward_bonus"})");
    button.StartTrackState();
    button.GetNode().SetActive(false);
    // Time spent hidden does not count: after these two seconds, another 0.9 on screen are still
    // too few.
    RunFor(2);
    button.GetNode().SetActive(true);
    RunFor(0.9f);
    EXPECT_EQ(Diary(), "");
    RunFor(3);
    // The remaining three seconds would be enough for several reports, but just one is made.
    EXPECT_EQ(Diary(), "seen ad_reward_bonus");

    button.SetTrackTag(eAdsTag::none);
    button.StartTrackState();
    RunFor(2);
    EXPECT_EQ(Diary(), "");
}

TEST_F(Buttons, AListItemScrollsItsListInsteadOfClickingWhenDragged) {
    Node& list = View(R"({"components": {"RectTransform": {"size": [400, 400]}, "ScrollView": {"content": "Content"}},
                          "children": [{"name": "Content", "components": {"RectTransform": {"size": [400, 2000]}}}]})");
    ScrollRectDrag& item = Make<ScrollRectDrag>(R"("ScrollRectDrag": {})");
    item.GetNode().SetParent(list.Find("Content"));

    Tap(kOn);
    EXPECT_EQ(Diary(), "sound 1002, click");
    item.SetClickAble(false);
    Tap(kOn);
    // An item that is not clickable still gives the press sound, but no click.
    EXPECT_EQ(Diary(), "sound 1002");

    item.SetClickAble(true);
    Down(kOn);
    // The first 20 start the drag and do not scroll; the list then follows from there, so 120
    // moves it by 100.
    Move(kOn + Vec2(0, 20));
    Move(kOn + Vec2(0, 120));
    EXPECT_NEAR(list.Find("Content")->LocalPosition().y, 100, 1);
    Up();
    EXPECT_EQ(Diary(), "sound 1002");
}

TEST_F(Buttons, ATouchAreaClicksOnlyWithoutADrag) {
    UIEvent& area = Make<UIEvent>(R"("UIEvent": {})");
    area.onPointerDown.Add(*this, Noting("down"));
    area.onPointerUp.Add(*this, Noting("up"));
    area.onDrag.Add(*this, Noting("drag"));
    Down(kOn);
    Move(kOn + Vec2(40, 0));
    Up();
    Tap(kOn);
    // The first press moved by 40 and ends without a click; the second did not move, and its click
    // comes after "up".
    EXPECT_EQ(Diary(), "down, drag, up, down, up, click");
}

}  // namespace
}  // namespace core
