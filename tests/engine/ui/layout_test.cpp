/*
 * Checks the arithmetic that places rectangles: canvas scaling, anchors, changes of parent, and
 * the row, column, grid and fitter components. Rectangles show up both as node positions, measured
 * from the parent's pivot, and as screen rectangles, counted from the lower left corner. Layout
 * results are read after a frame has run, while anchors answer at once. Most cases reuse one top
 * bar with a coin near its right end.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using Rectangles = CanvasTest;
using Layouts = CanvasTest;

// On a canvas 768 wide the bar is 768 - 68 = 700 wide and starts 20 below the top. The coin's
// middle is then 34 + 50 = 84 from the right edge and 20 + 50 = 70 from the top.
constexpr auto kTopBar = R"({"components": {"RectTransform":
    {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [-68, 100]}},
  "children": [{"name": "Coin", "components": {"RectTransform":
    {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "position": [-50, 0], "size": [40, 40]}}}]})";

Node& AddBox(Node& parent, Vec2 size) {
    Node& box = Node::Create("Box", parent);
    box.Add<RectTransform>().SetSize(size);
    return box;
}

TEST_F(Rectangles, TheCanvasGrowsAlongTheLongerSideAndAnchorsFollow) {
    Node& coin = *View(kTopBar).Find("Coin");
    // The smaller of width / 768 and height / 1280 sets the scale. For 1920 by 2560 these are 2.5
    // and 2, so the canvas is 960 by 1280 units.
    for (auto [screen, units] :
         {std::pair<Vec2i, Vec2>{{384, 640}, {768, 1280}}, {{384, 896}, {768, 1792}}, {{1920, 2560}, {960, 1280}}}) {
        Screen::SetSize(screen);
        Frames();
        const Canvas& canvas = *mCanvas->Get<Canvas>();
        EXPECT_THAT(canvas.Frame().Size(), IsNear(units, 0.01f));
        EXPECT_THAT(Middle(coin), IsNear(Vec2(screen) - Vec2(84, 70) * canvas.ScaleFactor(), 0.01f));
    }
}

TEST_F(Rectangles, CreationHooksSeeTheFinalSizeOfANewCanvas) {
    struct Measurer : Widget {
        void OnCreate() override { GetNode().SetName(fmt::format("{}", Frame().Width())); }
    };
    // Has to come before Build, which looks the component up by this name.
    RegisterComponent<Measurer>("Measurer");
    Node& canvas = Build(R"({"components": {"Canvas": {}}, "children": [
      {"components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, "children": [
        {"components": {"Measurer": {}, "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.5, 1]}}}]}]})");
    // Half of 768. The name was written in OnCreate, so the sizes of all the parents were already
    // settled by then.
    EXPECT_EQ(canvas.ChildAt(0).ChildAt(0).Name(), "384");
}

TEST_F(Rectangles, TheNodeAndItsRectangleShareOnePosition) {
    Node& bar = View(kTopBar);
    RectTransform& coin = *bar.Find<RectTransform>("Coin");
    // Measured from the middle of the canvas: 768 - 84 - 384 = 300 and 1280 - 70 - 640 = 570.
    EXPECT_EQ(coin.GetNode().Position(), Vec3(300, 570, 0));

    coin.GetNode().SetLocalPosition({0, -50, 0});
    // The local x of 0 is the middle of the bar, and the anchor is its right edge 350 further on.
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(-350, 0));
    tween::AnchoredMoveX(coin, -100, 0.1f);
    RunFor(0.2f);
    bar.Get<RectTransform>()->SetWidth(400);
    // The anchored -100 is what stays when the bar changes width: the right edge is now at 200, so
    // local x becomes 100.
    EXPECT_EQ(coin.GetNode().LocalPosition(), Vec3(100, -50, 0));

    bar.SetLocalScale(2);
    bar.SetLocalEuler({0, 0, 90});
    // Goes back through both the scale and the turn, so the coin's place within the bar reads as
    // before.
    EXPECT_THAT(*ScreenToLocal(bar, Middle(coin.GetNode())), IsNear(Vec2(100, -50), 0.01f));
}

TEST_F(Rectangles, ANewParentKeepsThePlaceOnScreenAndACloneTheAnchors) {
    Node& bar = View(kTopBar);
    Node& coin = *bar.Find("Coin");
    const Rect before = *ScreenRect(coin);
    EXPECT_EQ(ScreenRect(Clone(coin, bar)), before);

    coin.SetParent(mCanvas);
    EXPECT_EQ(ScreenRect(coin), before);
    // The anchors stay at the right edge and half the height, now of the canvas, so only the
    // offset changes: 684 - 768 = -84 and 1210 - 640 = 570.
    EXPECT_EQ(coin.Get<RectTransform>()->AnchoredPosition(), Vec2(-84, 570));

    coin.SetParent(bar);
    coin.Get<RectTransform>()->Stretch(4);
    // The bar covers 34 to 734 by 1160 to 1260, and a positive stretch reaches 4 beyond it on each
    // side.
    EXPECT_EQ(ScreenRect(coin), (Rect{{30, 1156}, {708, 108}}));
}

TEST_F(Layouts, ARowFollowsItsChildrenAndLeavesTheirAnimationAlone) {
    Node& row = View(R"({"components": {"HorizontalLayout": {"spacing": 10}}})");
    Node& a = AddBox(row, {100, 20});
    Node& b = AddBox(row, {50, 40});
    Node& c = AddBox(row, {30, 20});
    const auto xs = [&] {
        Frames();
        return Vec3(a.LocalPosition().x, b.LocalPosition().x, c.LocalPosition().x);
    };
    // Widths 100, 50 and 30 with two gaps of 10 make 200, centred on the row. It starts at -100,
    // so the middles are -50, 35 and 85.
    EXPECT_EQ(xs(), Vec3(-50, 35, 85));
    c.SetAsFirstSibling();
    EXPECT_EQ(xs(), Vec3(-10, 75, -85));
    b.SetActive(false);
    // The inactive child takes up no room and keeps its old 75, while the other two are centred
    // anew over 140.
    EXPECT_EQ(xs(), Vec3(20, 75, -55));
    // No size, order or active state changes here, so the row must not arrange again and overwrite
    // the position.
    a.SetLocalPosition({22, 9, 0});
    EXPECT_EQ(xs().x, 22);
}

TEST_F(Layouts, GridsAndColumnsFillFromTheTop) {
    Node& grid = View(R"({"components": {"RectTransform": {"size": [330, 400], "pivot": [0, 1]},
      "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20], "padding": [10, 0, 0, 5], "align": "TopLeft"}}})");
    Node& column = View(R"({"components": {"VerticalLayout": {"spacing": 10, "align": "BottomRight"}}})");
    for (int i = 0; i < 5; ++i) AddBox(grid, {});
    AddBox(column, {20, 30});
    AddBox(column, {60, 40});
    Frames();
    // Three cells and two gaps fill the 320 left after the padding, so index 2 ends the first row:
    // 10 + 220 + 50 = 280 across and 5 + 25 = 30 down.
    EXPECT_EQ(grid.ChildAt(2).LocalPosition(), Vec3(280, -30, 0));
    EXPECT_EQ(grid.ChildAt(4).LocalPosition(), Vec3(170, -100, 0));
    // The column is 30 + 10 + 40 = 80 high and stands on its lower edge, so the first child's
    // middle is at 80 - 15 = 65.
    EXPECT_EQ(column.ChildAt(0).LocalPosition(), Vec3(-10, 65, 0));
}

TEST_F(Layouts, NestedFittersSettleInTheFrameOfTheChange) {
    Node& tag = View(R"({"components": {"HorizontalLayout": {"padding": [8, 0, 8, 0]}, "SizeFitter": {"width": true}},
      "children": [{"name": "Icon", "components": {"RectTransform": {"size": [40, 40]}}},
        {"name": "Price", "components": {"RectTransform": {"size": [0, 40]}, "Text": {}, "SizeFitter": {"width": true}}}]})");
    Text& price = *tag.Find<Text>("Price");
    price.SetText("12 500");
    Frames();
    // One frame must carry the new text width through the inner fitter and the row to the outer
    // fitter: 8 + 40 + 8 = 56 plus the text.
    EXPECT_FLOAT_EQ(tag.Get<RectTransform>()->Width(), 56 + price.PreferredWidth());
    EXPECT_NEAR(ScreenRect(*tag.Find("Icon"))->min.x, ScreenRect(tag)->min.x + 8, 0.01f);
    EXPECT_EQ(price.FittedSize(), price.style.size);
}

}  // namespace
}  // namespace engine
