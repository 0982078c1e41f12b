/*
 * Draws small canvases off screen and reads back single pixels as letters, so that one string
 * describes what is seen at several points. Box builds coloured images, Drawn turns rows of
 * letters into sprites, and Look captures a picture and samples it through At. Points are in
 * canvas units from the centre, with y upwards. The cases cover batching, masks, fills, slicing,
 * reduced textures, world sprites and text.
 */
#include "engine/base/strings.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class CanvasPixels : public CanvasTest {
protected:
    static Image& Box(Node& parent, Color color, Vec2 size, Vec2 position = {}) {
        Image& image = Node::Create("Box", parent).Add<Image>();
        image.color = color;
        image.Frame().SetSize(size);
        image.Frame().SetAnchoredPosition(position);
        return image;
    }

    /// Each letter is a pixel: red, green, blue or white.
    static SpriteRef Drawn(const std::vector<std::string>& rows, float border = 0) {
        // The width comes from the first row, so the rows must not be empty and must all be
        // equally long.
        auto texture = std::make_shared<Texture>(Vec2i(rows[0].size(), rows.size()));
        auto byte = texture->EditPixels().begin();
        // The fourth channel is compared with the letter itself, so alpha is always 255. For 'g'
        // the bytes are 0, 255, 0, 255.
        for (const char pixel : Join(rows, ""))
            for (const char channel : {'r', 'g', 'b', pixel}) *byte++ = pixel == channel || pixel == 'w' ? 255 : 0;
        Sprite sprite = Sprite::Whole(texture);
        sprite.border = Vec4(border);
        return std::make_shared<Sprite>(sprite);
    }

    /// The pixel whose lower left corner is this point of the canvas, as one of "rgbw", '.' for black or '?'.
    char At(Vec2i point) const {
        // The picture counts rows from the top and the canvas from its centre upwards, so the
        // point (0, 0) is column 384, row 639.
        const Color color = mPicture.At(384 + point.x, 639 - point.y);
        // Alpha is ignored. A blended edge is near none of the pure colours and falls through to
        // '?'.
        for (auto [name, pure] : {std::pair{'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'.', kBlack}})
            if (Distance({color.r, color.g, color.b}, {pure.r, pure.g, pure.b}) < 0.1f) return name;
        return '?';
    }

    std::string Look(std::initializer_list<Vec2i> points) {
        // The picture is kept after the call, so At can go on reading it; Look({}) merely takes a
        // new one.
        mPicture = mRenderer.Capture();
        std::string seen;
        for (const Vec2i point : points) seen += At(point);
        return seen;
    }

    Offscreen mRenderer;
    // Holds a single pixel until Look replaces it, so At must not be used before.
    Texture mPicture{Vec2i(1)};
};

TEST_F(CanvasPixels, BatchingKeepsTheOrderOfTheTree) {
    const SpriteRef white = Drawn({"w"});
    // Rows are 50 apart and 40 high, so they never overlap. That lets the 30 images go out in 3
    // draw calls, one for each layer, while every row still shows blue over green over red.
    for (int row = 0; row < 10; ++row) {
        Image& back = Box(*mCanvas, kRed, {300, 40}, {0, row * 50});
        Box(back.GetNode(), kGreen, {200, 40}).sprite = white;
        Box(*mCanvas, kBlue, {100, 40}, {0, row * 50});
    }
    EXPECT_EQ(Look({{140, 0}, {90, 0}, {0, 0}, {140, 450}, {90, 450}, {0, 450}}), "rgbrgb");
    EXPECT_EQ(mRenderer.Draw().drawCalls, 3);

    // A canvas of its own with a higher order lifts the first red box and its green child above
    // the blue sibling.
    mCanvas->ChildAt(0).Add<Canvas>().order = 1;
    EXPECT_EQ(Look({{0, 0}}), "g");
}

TEST_F(CanvasPixels, MasksNestAndGroupsMultiply) {
    Node& outer = Box(*mCanvas, kRed, {200, 200}).GetNode();
    Node& inner = Box(outer, kGreen, {200, 100}, {100, 0}).GetNode();
    // Tall enough to leave the inner box, and centred on x = 0, where that box begins. At (-1, 0)
    // and (10, 50) the inner mask cuts it off and red shows.
    Box(inner, kBlue, {50, 900}, {-100, 0});
    Box(*mCanvas, kWhite, {20, 20}, {300, 0});
    outer.Add<Mask>();
    inner.Add<Mask>();
    // The green box reaches x = 200, but the outer mask ends it at 100. The white box is no child
    // of a mask and stays whole.
    EXPECT_EQ(Look({{-1, 0}, {0, 0}, {10, 50}, {99, 0}, {100, 0}, {300, 0}}), "rbrg.w");

    mCanvas->Add<CanvasGroup>().alpha = 0.5f;
    outer.Add<CanvasGroup>().alpha = 0.5f;
    // Nested groups multiply: 0.5 * 0.5 leaves a quarter of the red over black.
    EXPECT_NEAR(mRenderer.Capture().At(384 - 50, 640).r, 0.25f, 0.01f);
}

TEST_F(CanvasPixels, AFillCoversItsShareFromItsStart) {
    struct Case {
        Fill fill;
        float amount;
        const char* clockwiseFromTop;
    };
    Image& image = Box(*mCanvas, kWhite, {200, 200});
    // The eight points sampled below go clockwise from the top, one in each eighth of the turn. So
    // 0.375 clockwise lights the first three, and 0.625 the other way lights the last five. An
    // amount of 7 acts as full.
    for (const Case& each : {Case{Fill::FromLeft, 0.25f, ".....ww."},
                             {Fill::FromRight, 0.5f, "wwww...."},
                             {Fill::FromBottom, 0.25f, "...ww..."},
                             {Fill::FromTop, 0.75f, "www..www"},
                             {Fill::Clockwise, 0, "........"},
                             {Fill::Clockwise, 0.375f, "www....."},
                             {Fill::Clockwise, 0.875f, "wwwwwww."},
                             {Fill::CounterClockwise, 0.625f, "...wwwww"},
                             {Fill::CounterClockwise, 7, "wwwwwwww"}}) {
        image.fill = each.fill;
        image.SetFillAmount(each.amount);
        EXPECT_EQ(Look({{30, 80}, {80, 30}, {80, -30}, {30, -80}, {-30, -80}, {-80, -30}, {-80, 30}, {-30, 80}}),
                  each.clockwiseFromTop);
    }
}

TEST_F(CanvasPixels, PicturesStandUprightAndSlicedCornersKeepTheirSize) {
    Image& panel = Box(*mCanvas, kWhite, {200, 100});
    // The first row is the top of the picture, so red must appear at the upper left and blue at
    // the lower left.
    panel.sprite = Drawn({"rrwwgg", "rrwwgg", "wwwwww", "wwwwww", "bbwwww", "bbwwww"}, 2);
    EXPECT_EQ(Look({{-100, 49}, {99, 49}, {-100, -50}, {-30, 49}, {-100, 10}}), "rgbww");
    panel.GetNode().DestroyNow();

    Image& icon = Box(*mCanvas, kWhite, {400, 100});
    icon.sprite = Drawn({"w"});
    icon.keepAspect = true;
    // A square sprite in a 400 by 100 frame is drawn 100 wide, so it ends just before x = 50.
    EXPECT_EQ(Look({{49, 49}, {50, 0}}), "w.");

    RawImage& stripes = Node::Create("Stripes", mCanvas).Add<RawImage>();
    stripes.Frame().SetSize({400, 200});
    stripes.texture = Drawn({"rg", "bw"})->texture;
    // The view starts at -2.5 and is 2 wide, so the texture repeats every 200 units. At x = -150
    // this is -2.25, which wraps to 0.75, the green half.
    stripes.uv = {{-2.5f, 0}, {2, 1}};
    EXPECT_EQ(Look({{-150, 50}, {-50, 50}, {50, 50}, {150, -50}}), "grgb");
}

TEST_F(CanvasPixels, APictureKeptSmallerOnTheGpuShowsTheSame) {
    const SpriteRef sprite =
        Drawn({"rrrrgggg", "rrrrgggg", "rrrrgggg", "rrrrgggg", "bbbbwwww", "bbbbwwww", "bbbbwwww", "bbbbwwww"});
    // Four times the screen's detail allows two halvings, from 8 by 8 pixels to 2 by 2, one for
    // each colour.
    sprite->texture->SetCanvasDetail(4 * Texture::sScreenPixelsPerUnit);
    ASSERT_EQ(sprite->texture->HalvingsFor(Texture::sScreenPixelsPerUnit), 2);
    Box(*mCanvas, kWhite, {200, 200}).sprite = sprite;
    EXPECT_EQ(Look({{-50, 50}, {50, 50}, {-50, -50}, {50, -50}}), "rgbw");
}

TEST_F(CanvasPixels, WorldObjectsOnACanvasTakeTheirPlaceInTheTree) {
    Box(*mCanvas, kRed, {300, 300});
    Node& node = Node::Create("Sprite", mCanvas);
    // A world sprite placed between two images has to be drawn after the red one and before the
    // blue one.
    node.Add<SpriteRenderer>().sprite = Drawn({"g"});
    node.SetLocalScale(200);
    Box(*mCanvas, kBlue, {100, 100});
    EXPECT_EQ(Look({{140, 0}, {90, 0}, {0, 0}}), "rgb");
}

TEST_F(CanvasPixels, EveryScriptIsCentredCrispAndWhollyOutlined) {
    constexpr int kReach = 150;
    Text& text = Node::Create("Text", mCanvas).Add<Text>();
    text.Frame().SetSize(Vec2(2 * kReach));
    text.style = {.size = 200, .outline = 10, .outlineColor = kBlue};
    std::set<int> inks;
    for (const char* letter : {"H", "车", "車", "ホ", "한"}) {
        text.SetText(letter);
        // Captures only; the loops below read the whole square themselves.
        Look({});
        std::map<char, Bounds> boxes;
        std::map<char, int> counts;
        for (int y = -kReach; y < kReach; ++y) {
            for (int x = -kReach; x < kReach; ++x) {
                boxes[At({x, y})].Add(Vec3(x, y, 0));
                ++counts[At({x, y})];
            }
        }
        EXPECT_THAT(boxes['w'].Center(), IsNear(kZero, 6.f)) << letter;
        // Ten units of outline on each side make the blue box 20 larger in both directions. A
        // clipped outline would fall short.
        EXPECT_THAT(boxes['b'].Size() - boxes['w'].Size(), IsNear(Vec3(20, 20, 0), 3.f)) << letter;
        // The outline is ten pixels wide, and each of its edges blends over one. Two would give a half.
        EXPECT_LT(counts['?'], counts['b'] / 3) << letter;
        inks.insert(counts['w']);
    }
    // Five different amounts of white show that each letter has its own shape, rather than one
    // placeholder glyph or a form shared by the two related characters.
    EXPECT_EQ(inks.size(), 5);

    text.SetText("<color=red>I</color>");
    text.style = {.size = 200, .shadow = {60, 0}, .shadowColor = kGreen};
    EXPECT_EQ(Look({{0, 0}, {60, 0}}), "rg");
}

}  // namespace
}  // namespace engine
