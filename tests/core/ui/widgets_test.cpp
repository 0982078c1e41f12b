/*
 * Exercises scroll grids, link texts, underlines, canvas scaling, particle targets and atlases in
 * small scenes built from JSON. The grid tests share Fill, which makes a numbered list and updates
 * it at once, so that cells can then be looked up by number. The others compare real geometry, or
 * read from the diary what a tap has set off.
 */
#include "core/ui/hyperlink_text.h"
#include "core/ui/particle_system_target.h"
#include "core/ui/scroll_rect_swapper_grid.h"
#include "core/ui/text_lines.h"
#include "core/ui/ui_atlas.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "kit_test.h"

namespace core {
namespace {

// Names its node after the item, which is how the tests find a cell.
class NumberCell final : public Component, public CellOf<int> {
    void OnCellDataCreated(const int& number) override { GetNode().SetName(std::to_string(number)); }
};

class Grids : public KitTest {
protected:
    /// Items numbered from 0, in a view of 200 x 200.
    ScrollRectSwapperGrid& Fill(std::string_view fields, int count, int hidden = -1) {
        // Format fills in {0} and leaves the other braces alone, so the JSON needs no doubled
        // ones.
        const auto json = R"({"components": {"RectTransform": {"size": [200, 200]}, "ScrollRectSwapperGrid": {0},
            "ScrollView": {"content": "Content"}}, "children": [{"name": "Content", "components": {"RectTransform": {}}}]})";
        Node& list = View(Format(json, fields));
        mContent = list.Find<RectTransform>("Content");
        ScrollRectSwapperGrid& grid = *list.Get<ScrollRectSwapperGrid>();
        grid.onCreateCellItem = []() -> Node& { return Node::Create("Cell").Add<NumberCell>().GetNode(); };
        std::iota(mNumbers.begin(), mNumbers.end(), 0);
        for (int at = 0; at < count; ++at) grid.Add(&mNumbers[at], at != hidden);
        // Makes the cells now, so tests can look at them without running a frame.
        grid.ExcuteUpdate();
        return grid;
    }
    // The item must already have a cell.
    Vec2 PlaceOf(std::string_view number) {
        return mContent->GetNode().Find<RectTransform>(number)->AnchoredPosition();
    }

    // The grid is given the address of each number, and RefreshScrollView names an item by that
    // same address. The array therefore stays in place between calls, and a count may not exceed
    // its 40 entries.
    std::array<int, 40> mNumbers{};
    Ref<RectTransform> mContent;
};

TEST_F(Grids, PlaceCellsInEachDirectionWithoutGapsForHiddenItems) {
    const struct {
        const char* fields;
        Vec2 size, first, last;
    } kCases[] = {
        {R"("FromTop": true)", {300, 300}, {-100, 100}, {-100, -100}},
        {R"("FromTop": false, "CellOffset": 20)", {300, 320}, {-100, -100}, {-100, 100}},
        {R"("IsHorizontal": true, "CellWidth": 50)", {150, 300}, {-50, -100}, {50, -100}},
        {R"("IsHorizontal": true, "FromTop": true, "CellPosOffsetY": 5)", {300, 300}, {100, -95}, {-100, -95}},
    };
    for (const auto& [fields, size, first, last] : kCases) {
        SCOPED_TRACE(fields);
        Fill(Format(R"({"LineCount": 3, "ShowAllCell": true, {0}})", fields), 8, 2);
        EXPECT_EQ(mContent->Size(), size);
        EXPECT_EQ(PlaceOf("0"), first);
        EXPECT_EQ(PlaceOf("7"), last);
        EXPECT_FALSE(mContent->GetNode().Find("2"));
    }
}

TEST_F(Grids, MakeEachCellOnceWhenTheViewReachesItsLine) {
    for (const auto& [fields, step] : {std::pair{R"({"LineCount": 2, "FromTop": true})", Vec2(0, 1)},
                                       {R"({"LineCount": 2, "IsHorizontal": true})", Vec2(-1, 0)}}) {
        ScrollRectSwapperGrid& grid = Fill(fields, 40);
        for (const auto& [scrolled, cells] : {std::pair{99.f, 6}, {101.f, 8}, {0.f, 8}}) {
            mContent->SetAnchoredPosition(step * scrolled);
            grid.ExcuteUpdate();
            EXPECT_EQ(mContent->GetNode().ChildCount(), cells) << fields << scrolled;
        }
        grid.Clear();
        Frames();
        EXPECT_EQ(mContent->GetNode().ChildCount(), 0);
    }
}

TEST_F(Grids, CloseUpBehindAnItemThatIsHiddenOrSentToTheEndBeforeItHasACell) {
    ScrollRectSwapperGrid& grid = Fill(R"({"FromTop": true})", 6);
    // False sends the item to the end, true hides it. Neither item has a cell yet, since the view
    // of 200 ends before their lines at 300 and 400.
    grid.RefreshScrollView(&mNumbers[3], false);
    // Hiding the same item again must not shorten the content a second time.
    for (int twice = 0; twice < 2; ++twice) grid.RefreshScrollView(&mNumbers[4], true);
    // The order is now 0 1 2 5 3. Five lines around the centre run from 200 down to -200, which
    // puts 5 at -100 and 3 at -200.
    EXPECT_EQ(mContent->Height(), 500);
    mContent->SetAnchoredPosition({0, 300});
    grid.ExcuteUpdate();
    EXPECT_EQ(PlaceOf("5"), Vec2(0, -100));
    EXPECT_EQ(PlaceOf("3"), Vec2(0, -200));
    EXPECT_FALSE(mContent->GetNode().Find("4"));
}

using Widgets = KitTest;

TEST_F(Widgets, LinkMarkupBecomesBlueAndAnythingElseStays) {
    // A link may span lines, but an address with a space in it or a tag that is never closed
    // leaves the markup as plain text.
    for (const auto& [markup, shown] : {
             std::pair{"a <a href=x>b\nc</a> d <a href=y>e</a>", "a <color=blue>b\nc</color> d <color=blue>e</color>"},
             {"<a href=x y>no</a> <a href=z>yes</a>", "<a href=x y>no</a> <color=blue>yes</color>"},
             {"<a href=x>never closed", "<a href=x>never closed"},
             {"<a href=", "<a href="},
         })
        EXPECT_EQ(HyperlinkText::GetOutputText(markup).text, shown);
}

TEST_F(Widgets, ALinkOpensFromEachOfItsLinesAndPlainWordsDoNot) {
    View(R"({"components": {"RectTransform": {"size": [400, 200]}, "HyperlinkText": {"takesHits": true, "size": 40,
             "text": "<a href=rules>first\nsecond</a>\nplain\n<a href=privacy>fourth</a>"}}})");
    // Four lines of 48 units lie around the canvas centre at (384, 640). The third is the plain
    // one and must add nothing to the diary.
    for (const float y : {72.f, 24.f, -24.f, -72.f}) Tap(Vec2(384, 640 + y));
    EXPECT_EQ(Diary(), "open rules, open rules, open privacy");
}

TEST_F(Widgets, AnUnderlineRunsBelowTheWholeText) {
    Node& label = View(R"({"components": {"RectTransform": {"size": [400, 80]}, "Text": {"text": "Terms"},
                                          "UIUnderLine": {}}})");
    CanvasMesh mesh;
    label.Get<Text>()->FillMesh(mesh);
    // A copy, because ModifyMesh widens the ink bounds of the same mesh.
    const Bounds letters = mesh.ink;
    label.Get<UIUnderLine>()->ModifyMesh(mesh, *label.Get<Text>());
    EXPECT_THAT(mesh.ink.min, IsNear(letters.min - Vec3(0, 4, 0), 1e-3f));
    EXPECT_THAT(mesh.ink.max, IsNear(letters.max, 1e-3f));
}

TEST_F(Widgets, ASceneKeepsClearOfTheNotchOnATallScreen) {
    Screen::SetSize({384, 896});
    Screen::SetSafeArea({{0, 20}, {384, 826}});
    Node& canvas = Build(R"({"components": {"Canvas": {}, "CanvasScalerAdjust": {}}, "children": [{"name": "Safe",
        "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "ScreenAdapter": {}}}]})");
    // Measured in screen pixels, so the scale of the canvas does not matter. The safe area spans
    // 20 to 846 of 896, leaving 50 free at the top.
    const Rect safe = ScreenRect(*canvas.Find("Safe")).value();
    EXPECT_THAT(safe.min, IsNear(Vec2(0, 20), 0.1f));
    EXPECT_THAT(safe.size, IsNear(Vec2(384, 826), 0.1f));
}

TEST_F(Widgets, ACanvasAndItsCameraGrowAlongTheScreensLongerSide) {
    // The larger of the two ratios sets the scale. For 300 x 700 that is the width, 600 / 300 = 2,
    // giving 600 x 1400; for 500 x 500 it is the height, 1000 / 500 = 2.
    for (const auto& [screen, units] : {std::pair{Vec2i(300, 700), Vec2(600, 1400)}, {{500, 500}, {1000, 1000}}}) {
        Screen::SetSize(screen);
        Node& canvas = Build(R"({"components": {"Canvas": {"camera": "Eye"},
            "CanvasScalerAdjust": {"MinWidth": 600, "MinHeight": 1000}},
            "children": [{"name": "Eye", "components": {"Camera": {"orthographic": true}}}]})");
        EXPECT_THAT(RectTransform::Of(canvas).Size(), IsNear(units, 0.5f));
        // An orthographic size is half the visible height.
        EXPECT_NEAR(canvas.Find<Camera>("Eye")->orthographicSize, units.y / 2, 0.5f);
    }
}

TEST_F(Widgets, ParticlesFlyToTheirTarget) {
    Node& effect = View(R"({"position": [-200, 0, 0], "scale": 2, "components": {"ParticleSystemTarget": {},
        "ParticleSystem": {"burst": 5, "lifetime": [2, 2], "speed": [20, 50], "space": "local"}}})");
    Node& counter = View(R"({"position": [300, 500, 0]})");
    effect.Get<ParticleSystemTarget>()->Target = counter;
    RunFor(1);
    // Without living particles the loop below would pass without checking anything.
    ASSERT_FALSE(effect.Get<ParticleSystem>()->Particles().empty());
    // Positions are local to an effect that is moved and scaled by 2, so they go through its
    // transform before the comparison.
    for (const Particle& particle : effect.Get<ParticleSystem>()->Particles())
        EXPECT_THAT(effect.TransformPoint(particle.position), IsNear(counter.Position(), 3));
}

TEST_F(Widgets, AtlasesShareTheirSpritesAndKnowWhatTheyLack) {
    const SpriteRef sprite = UIAtlas::GetSprite(UIAtlas::Game, "end_video");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), Vec2(44, 44));
    // The second request must give the very same sprite.
    EXPECT_EQ(UIAtlas::GetSprite(UIAtlas::Game, "end_video"), sprite);
    // Icons answers null for a sprite it lacks, while the same request to Background is an error.
    EXPECT_FALSE(UIAtlas::GetSprite(UIAtlas::Icons, "end_video"));
    EXPECT_THROW(UIAtlas::GetSprite(UIAtlas::Background, "end_video"), Error);
}

}  // namespace
}  // namespace core
