/*
 * Draws small scenes into an offscreen target and checks the colour of chosen pixels. At() asks
 * the camera where a world point lands on the screen and reads the captured pixel there, so
 * projection and drawing are checked against each other. It captures afresh on each call, which
 * lets a test change the scene between two expectations. Light, fog and curve settings sit in the
 * shared RenderSettings, which the tests write directly.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/preload.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Leaves alpha out. A distance of 0.04 lets one channel be off by about 10 steps of 255.
MATCHER_P(Shows, color, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return Distance({arg.r, arg.g, arg.b}, {color.r, color.g, color.b}) < 0.04f;
}

/// A camera at the origin, looking along +z at black.
class ScenePixels : public EngineTest {
protected:
    ScenePixels() {
        Screen::SetSize({200, 300});
        mCamera.clear = Clear::Color;
        RenderSettings::Get().fog = false;
    }

    /// Faces -z.
    static MeshRenderer& Card(Vec3 position, float side, Material material) {
        auto mesh = std::make_shared<Mesh>(Mesh{.indices = {0, 1, 2, 0, 2, 3}});
        // Corners go bottom left, top left, top right, bottom right, with v counted down from the
        // top: uv (0, 1) with side 2 lands at (-1, -1).
        for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
            mesh->vertices.push_back({.position = Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * side, .uv = uv});
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        MeshRenderer& card = Node::Create("Card").Add<MeshRenderer>();
        card.mesh = mesh;
        card.material = std::move(material);
        card.GetNode().SetPosition(position);
        return card;
    }
    static MeshRenderer& Card(Vec3 position, float side, Color color) {
        return Card(position, side,
                    {.color = color, .blend = color.a < 1 ? Blend::Alpha : Blend::Opaque, .unlit = true});
    }
    /// White, lit and facing up.
    static MeshRenderer& Slab(Vec3 position, float side) {
        MeshRenderer& slab = Card(position, side, Material{});
        slab.GetNode().SetEulerAngles({90, 0, 0});
        return slab;
    }
    static TextureRef Column(std::initializer_list<Color> fromTop) {
        auto texture = std::make_shared<Texture>(Vec2i(1, fromTop.size()));
        auto byte = texture->EditPixels().begin();
        for (const Color& color : fromTop)
            for (const float channel : {color.r, color.g, color.b, color.a}) *byte++ = uint8_t(channel * 255);
        return texture;
    }

    /// What is drawn where the camera says that the point is.
    Color At(Vec3 point) {
        const Vec3 pixel = mCamera.WorldToScreen(point);
        // Screen y counts from the bottom and picture rows from the top: on a screen 300 high, y 0
        // is row 299.
        return mScreen.Capture().At(ToInt(pixel.x), Screen::Size().y - 1 - ToInt(pixel.y));
    }

    Offscreen mScreen;
    Camera& mCamera = Node::Create("Camera").Add<Camera>();
};

// The cards are made nearest first, so blending in creation order would give other colours. From
// the back: blue hides white, half green over blue is (0, 0.5, 0.5), and half red over that is
// (0.5, 0.25, 0.25).
TEST_F(ScenePixels, NearThingsCoverFarOnesAndGlassBlendsFromTheBack) {
    Card({0, 0, 5}, 1, kRed.WithAlpha(0.5f));
    Card({0, 0, 6}, 2, kGreen.WithAlpha(0.5f));
    Card({0, 0, 7}, 4, kBlue);
    Card({0, 0, 8}, 6, kWhite);
    EXPECT_THAT(At({0, 0, 5}), Shows(Color{0.5f, 0.25f, 0.25f}));
    EXPECT_THAT(At({1.8f, 0, 7}), Shows(kBlue));
    EXPECT_THAT(At({0, 2.8f, 8}), Shows(kWhite));
}

TEST_F(ScenePixels, SlantedEdgesAreSmoothedAndFlatColoursKeptExactly) {
    Card({0, 0, 5}, 2, kWhite).GetNode().SetEulerAngles({0, 0, 10});
    const Texture picture = mScreen.Capture();
    // Most rows that cross the card's steep left edge have a pixel between black and white, as with four samples.
    int rows = 0, between = 0;
    // These are 80 rows, so more than 80 * 2 / 3 = 53 need such a pixel. The break counts a row
    // once, however many it has.
    for (int y = 110; y < 190; ++y) {
        ++rows;
        for (int x = 40; x < 100; ++x)
            if (const float r = picture.At(x, y).r; r > 0.1f && r < 0.9f) {
                ++between;
                break;
            }
    }
    EXPECT_GT(between, rows * 2 / 3);
    EXPECT_THAT(At({0, 0, 5}), Shows(kWhite));
    EXPECT_EQ(picture.At(5, 5), kBlack);
}

TEST_F(ScenePixels, BacksAreHiddenButMirroredFrontsAreNot) {
    Node& card = Card({0, 0, 5}, 1, kRed).GetNode();
    // A negative scale reverses the triangles' winding on the screen while the front still faces
    // the camera, so winding alone can't decide what is hidden.
    card.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At({0, 0, 5}), Shows(kRed));
    card.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(At({0, 0, 5}), Shows(kBlack));
}

TEST_F(ScenePixels, FogThickensWithDepthAndTheSkyStaysClear) {
    RenderSettings& settings = RenderSettings::Get();
    settings = {.skybox = {.gradient = {{-1, kGreen}, {1, kWhite}}, .fogStart = 10, .fogEnd = 30}, .fogColor = kBlue};
    mCamera.clear = Clear::Sky;
    // Fog grows evenly from 10 to 30: depth 20 gives (20 - 10) / 20 = 0.5, half red and half blue.
    // A side of depth / 10 keeps the cards equally large on the screen.
    for (const auto& [depth, color] : {std::pair{5.f, kRed}, {20.f, Color{0.5f, 0, 0.5f}}, {900.f, kBlue}}) {
        Node& card = Card({0, 0, depth}, depth / 10, kRed).GetNode();
        EXPECT_THAT(At(card.Position()), Shows(color)) << depth;
        // Must go before the next turn, or it would cover the farther card.
        card.DestroyNow();
    }
    EXPECT_THAT(At({0, 1, 5}), Shows(kWhite));
    EXPECT_THAT(At({0, -1, 5}), Shows(kGreen));
}

TEST_F(ScenePixels, TheCurveMovesThePictureTheCullingAndTheScreenPointAlike) {
    const Vec3 overhead(0, 80, 100);
    Card(overhead, 6, kRed);
    EXPECT_EQ(mScreen.Draw().triangles, 0);
    RenderSettings::Get().globals.SetFloat(kWorldCurvedZ, 0.01f);
    RenderSettings::Get().globals.SetFloat(kWorldCurvedX, 0.002f);
    EXPECT_THAT(At(overhead), Shows(kRed));
    // Both shifts are a factor times 6400: 0.002 * 6400 = 12.8 sideways, and 0.01 * 6400 = 64 down
    // from 80 to 16. ScreenToWorld gives back the bent place, not the node's own.
    EXPECT_THAT(mCamera.ScreenToWorld(mCamera.WorldToScreen(overhead)), IsNear(Vec3(12.8f, 16, 100), 0.01f));
}

TEST_F(ScenePixels, ShadowsFallAlongTheSunEvenFromOutOfSightAndTheLevelsMapRepeats) {
    RenderSettings& settings = RenderSettings::Get();
    settings.skybox = {.sunDirection = {1, -1, 0}, .sunColor = kRed, .skyLight = kBlue};
    // The sun meets the upward face at 45 degrees, which leaves sqrt(0.5) of its red. Blue sky
    // light is added in full, and is all that a shadow keeps.
    const Color sunny{std::sqrt(0.5f), 0, 1}, shady = kBlue;
    mCamera.GetNode().SetLocal({{0, 20, 0}, Euler(90, 0, 0)});
    Slab(kZero, 100);
    // Falling 12 along (1, -1, 0) carries the shadow from x = -12 to 0, where it covers -1 to 1.
    Slab({-12, 12, 5}, 2);
    EXPECT_THAT(At({0, 0, 5}), Shows(shady));
    EXPECT_THAT(At({2, 0, 5}), Shows(sunny));

    // Dark over the far half of every 8 units, counted from z = 1.
    settings.globals.SetTexture(kShadowMap, Column({kBlack, kWhite}));
    for (const auto& [name, value] :
         {std::pair{kShadowMapWidth, 20.f}, {kShadowMapHeight, 8.f}, {kShadowMapOffset, 1.f}})
        settings.globals.SetFloat(name, value);
    // The place in the map is (z - 1) / 8, wrapped: 3 gives 0.25, in the light half, and 7 gives
    // 0.75, in the dark one. -1 gives -0.25, which wraps to 0.75, and -5 gives -0.75, which wraps
    // to 0.25.
    for (const auto& [z, color] : {std::pair{3.f, sunny}, {7.f, shady}, {-1.f, shady}, {-5.f, sunny}})
        EXPECT_THAT(At({4, 0, z}), Shows(color)) << z;
}

TEST_F(ScenePixels, WarmingEverySurfaceLeavesThePictureAsItWas) {
    Card({0, 0, 5}, 1, kRed);
    const Vec3 beside(0.3f, 2, 5);
    const Color before = At(beside);
    Preload& preload = Node::Create("Preload").Add<Preload>();
    preload.surfaces = true;
    preload.textures = {Column({kGreen})};
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_THAT(At({0, 0, 5}), Shows(kRed)) << frame;
        ASSERT_EQ(At(beside), before) << frame;
    }
}

TEST_F(ScenePixels, AMeltEatsFromTheTopAndSparesAClone) {
    Node& card = Card({0, 0, 5}, 2, kBlue).GetNode();
    const Vec3 top(0, 0.8f, 5), bottom(0, -0.8f, 5);
    // Cloned before the melt, to show that a float set later stays with the one node.
    Node& clone = Clone(card);
    clone.SetPosition({0, -2, 5});
    SetMaterialFloat(card, kMeltComplete, 0.5f);
    EXPECT_THAT(At(top), Shows(kBlack));
    EXPECT_THAT(At(bottom), Shows(kBlue));
    SetMaterialFloat(card, kMeltComplete, 1);
    EXPECT_THAT(At(bottom), Shows(kBlack));
    EXPECT_THAT(At(clone.Position()), Shows(kBlue));
}

TEST_F(ScenePixels, ANegativeTextureOffsetStepsDownTheSheet) {
    Material& sheet = Card({0, 0, 5}, 2, kWhite).material;
    sheet.texture = Column({kRed, kGreen, kWhite, kBlue});
    sheet.textureScale = Vec2(0.25f);
    EXPECT_THAT(At({0, 0, 5}), Shows(kRed));
    sheet.textureOffset.y = -0.25f;
    EXPECT_THAT(At({0, 0, 5}), Shows(kGreen));
}

TEST_F(ScenePixels, ACameraDrawsItsOwnLayersUprightIntoATextureOrASnapshot) {
    Camera& spy = Node::Create("Spy").Add<Camera>();
    spy.orthographic = true;
    spy.cullingMask = MaskOf(3);
    spy.background = kGreen;
    spy.target = RenderTexture::Temporary({32, 32});
    mCamera.cullingMask = ~MaskOf(3);
    // Spans y from 0 to 10, so the spy sees red above its middle and background below. Without the
    // mask it would also cover the main camera's upper half.
    Card({0, 5, 2}, 10, kRed).GetNode().SetLayer(3);
    Card({0, 0, 5}, 2, kWhite).material.texture = spy.target;
    EXPECT_THAT(At({0, 0.5f, 5}), Shows(kRed));
    EXPECT_THAT(At({0, -0.5f, 5}), Shows(kGreen));
    const Texture snapshot = spy.Snapshot({8, 8});
    EXPECT_THAT(snapshot.At(4, 1), Shows(kRed));
    EXPECT_THAT(snapshot.At(4, 6), Shows(kGreen));
}

TEST_F(ScenePixels, SpritesStackByOrderAboutTheirPivotAndLinesSkipGaps) {
    // Red is made first but has the higher order, so it must win the overlap. Its pivot at 0 makes
    // it start at x = 0, while green is centred and reaches left of it.
    for (const auto& [color, order] : {std::pair{kRed, 1}, {kGreen, 0}}) {
        SpriteRenderer& sprite = Node::Create("Sprite").Add<SpriteRenderer>();
        sprite.sprite = std::make_shared<Sprite>(Sprite::Whole(Column({color})));
        sprite.order = order;
        sprite.pivot.x = order == 1 ? 0 : 0.5f;
        sprite.GetNode().SetPosition({0, 2, 5});
    }
    EXPECT_THAT(At({0.25f, 2, 5}), Shows(kRed));
    EXPECT_THAT(At({-0.25f, 2, 5}), Shows(kGreen));

    // The step from z = 6 to 10 is 4, more than maxGap, and stays empty. The one from 10 to 12 is
    // exactly 2 and is drawn.
    Build(R"({"components": {"LineRenderer": {"flat": true, "width": 1, "maxGap": 2, "material": {"color": "#0000ff"},
              "points": [[0, -2, 5], [0, -2, 6], [0, -2, 10], [0, -2, 12]]}}})");
    for (const auto& [z, color] : {std::pair{5.5f, kBlue}, {8.f, kBlack}, {11.f, kBlue}})
        EXPECT_THAT(At({0.3f, -2, z}), Shows(color)) << z;
}

TEST_F(ScenePixels, HundredsOfMovingPartsShareADrawCall) {
    // Colour and lighting differ from part to part, and must not split the draw call. 300 cards of
    // two triangles make 600.
    for (int i = 0; i < 300; ++i) Card({0, 0, 5 + i}, 1, {.color = i % 2 == 0 ? kRed : kGreen, .unlit = i % 3 == 0});
    const DrawStats stats = mScreen.Draw();
    EXPECT_EQ(stats.triangles, 600);
    EXPECT_EQ(stats.drawCalls, 2);  // the shadows, and the picture
}

TEST_F(ScenePixels, ASkinFollowsItsBones) {
    Node& skin = Card({0, 0, 5}, 1, kRed).GetNode();
    for (const float y : {-0.5f, 0.5f}) Node::Create("Bone", skin).SetLocalPosition({0, y, 0});
    skin.Add<SkinnedMeshRenderer>().bones = skin.Children();
    Node& bound = Clone(skin);  // A clone is created with its bones in place, as a template's is.
    skin.DestroyNow();
    EXPECT_THAT(At({0, 1.5f, 5}), Shows(kBlack));
    // Raising the second bone from 0.5 to 2 takes the card's upper edge along, so the point at 1.5
    // is now covered.
    bound.ChildAt(1).SetLocalPosition({0, 2, 0});
    EXPECT_THAT(At({0, 1.5f, 5}), Shows(kRed));
}

}  // namespace
}  // namespace engine
