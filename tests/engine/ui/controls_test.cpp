/*
 * Drives scroll views, scrollbars, input fields and dropdowns with simulated fingers, wheel and
 * keys, and checks the values and rectangles that result. Each control is built from JSON in which
 * it names the children it works on. Input takes effect as frames run, so steps that feed it
 * directly are followed by Frames. On this screen one canvas unit is one pixel.
 */
#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using Controls = CanvasTest;
using testing::ElementsAre;

TEST_F(Controls, AScrollViewFollowsCoastsAndSpringsBackWhileTheGameIsPaused) {
    Time::SetScale(0);
    Node& view = View(R"({"components": {"RectTransform": {"size": [400, 400]}, "Image": {"takesHits": true},
        "ScrollView": {"content": "Content"}},
      "children": [{"name": "Content", "components": {"RectTransform":
        {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1000]}}}]})");
    RectTransform& content = *view.Find<RectTransform>("Content");
    const auto drag = [&](Vec2 step) {
        Down(Middle(view));
        // The finger stays down when this returns, so the caller decides when to lift it.
        for (float i = 1; i <= 11; ++i) Move(Middle(view) + step * i);
    };

    drag({5, 10});
    // Of eleven steps of 10 the first goes into starting the drag, so the content moves 100. The
    // sideways part is ignored.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 100));
    // Resting here before lifting lets the speed die away, so nothing is thrown.
    RunFor(1);
    Up();
    RunFor(1);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 100)) << "a finger that rested throws nothing";

    drag({0, 30});
    Up();
    // 1000 units of content in a view of 400 can scroll by 600, where the coasting must stop
    // exactly.
    RunFor(3);
    EXPECT_EQ(content.AnchoredPosition().y, 600) << "a flick coasts to the end";

    drag({0, 20});
    // The ten steps add up to 200 beyond the end, but the content gives way by only 50 to 120 and
    // springs back once released.
    EXPECT_THAT(content.AnchoredPosition().y, testing::AllOf(testing::Gt(650), testing::Lt(720)));
    Up();
    RunFor(2);
    EXPECT_EQ(content.AnchoredPosition().y, 600);

    // Puts the pointer over the view with no finger down, so that the wheel has something to
    // scroll.
    Input::FingerMove(Middle(view));
    Input::TurnWheel(1);
    Frames();
    EXPECT_LT(content.AnchoredPosition().y, 600);

    content.SetHeight(100);
    RunFor(2);
    EXPECT_EQ(content.AnchoredPosition().y, 0) << "short content rests at its pivot's end";
}

TEST_F(Controls, AScrollbarKeepsItsGripAndReportsOnlyChanges) {
    Node& node = View(R"({"components": {"RectTransform": {"size": [500, 40]}, "Image": {"takesHits": true},
      "Scrollbar": {"handle": "Handle"}}, "children": [{"name": "Handle", "components": {"RectTransform": {}}}]})");
    Scrollbar& bar = *node.Get<Scrollbar>();
    int changes = 0;
    bar.onValueChanged.Add(bar, [&](float) { ++changes; });

    // Grips the handle 30 units off its middle. It must keep that offset and not jump to centre
    // itself under the finger.
    const Vec2 grip = Middle(*node.Find("Handle")) + Vec2(30, 0);
    Down(grip);
    Move(grip + Vec2(100, 0));
    Up();
    // 100 units make 0.25, so the handle has 400 of the bar's 500 units to travel and is 100 wide.
    EXPECT_NEAR(bar.Value(), 0.25f, 1e-5f);
    // Centred on this point the handle would stick out of the bar, so it stops at the edge.
    Tap(Middle(node) + Vec2(240, 0));
    EXPECT_EQ(ScreenRect(*node.Find("Handle"))->Max().x, ScreenRect(node)->Max().x);
    // Clamped to the end the bar already stands at, so it is no change: the two reported are the
    // drag and the tap.
    bar.SetValue(3);
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, AnInputFieldTakesWholeCharactersWhileItIsEdited) {
    Node& node = View(R"({"components": {"RectTransform": {"size": [300, 60]}, "Image": {"takesHits": true},
        "InputField": {"label": "Text", "placeholder": "Hint", "maxLength": 4}},
      "children": [{"name": "Text", "components": {"Text": {}}}, {"name": "Hint"}]})");
    const auto type = [&](std::string_view text) {
        Input::Type(text);
        Frames();
    };
    // Typed before the field is tapped, so it must not appear.
    type("x");
    Tap(node);
    EXPECT_TRUE(Input::WantsText());
    // Four characters fit, which leaves "10关卡". Backspace then takes off one whole character,
    // although it is several bytes long in UTF-8.
    type("10关卡99");
    Input::PressKey(Key::Backspace);
    Frames();
    // A tap outside ends the editing, so the "y" that follows is ignored.
    Tap({5, 5});
    type("y");
    EXPECT_EQ(node.Get<InputField>()->GetText(), "10关");
    EXPECT_EQ(node.Find<Text>("Text")->GetText(), "10关");
    EXPECT_FALSE(node.Find("Hint")->IsActive());
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, ADropdownOpensOverLaterSiblingsAndClosesOnAnyClick) {
    Node& node = View(R"({"components": {"RectTransform": {"size": [300, 60]}, "Image": {"takesHits": true},
        "Dropdown": {"caption": "Label", "list": "Template", "item": "Item", "options": ["Meadow", "Snow", "City"]}},
      "children": [{"name": "Label", "components": {"Text": {}}},
        {"name": "Template", "active": false, "components": {"RectTransform":
          {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1]}}, "children": [
          {"name": "Item", "components": {"RectTransform": {"size": [0, 50]}, "Text": {"takesHits": true},
            "Toggle": {"mark": "Tick"}}, "children": [{"name": "Tick"}]}]}]})");
    // Created later and lying where the list opens, from y = 290 to 590. It would cover the last
    // option and take its tap if the list did not open above it.
    View(
        R"({"components": {"RectTransform": {"position": [0, -200], "size": [700, 300]}, "Image": {"takesHits": true}}})");
    Dropdown& dropdown = *node.Get<Dropdown>();
    std::vector<int> chosen;
    dropdown.onValueChanged.Add(dropdown, [&](int index) { chosen.push_back(index); });

    Tap(node);
    // The control's lower edge is at 640 - 30 = 610. Three items of 50 hang below it, so the third
    // starts at 460.
    EXPECT_EQ(ScreenRect(*mCanvas->Find("City")), (Rect{{234, 460}, {300, 50}}));
    Tap(*mCanvas->Find("City"));
    EXPECT_EQ(node.Find<Text>("Label")->GetText(), "City");

    Tap(node);
    EXPECT_TRUE(mCanvas->FindPath("City/Tick")->IsActive());
    EXPECT_FALSE(mCanvas->FindPath("Meadow/Tick")->IsActive());
    // Closes the list without choosing, so the callback has run only for "City".
    Tap({5, 5});
    EXPECT_FALSE(mCanvas->Find("City"));
    EXPECT_THAT(chosen, ElementsAre(2));
}

}  // namespace
}  // namespace engine
