/*
 * Checks when a texture gives up its pixel bytes and how far it may be shrunk. TakePixels hands
 * over the bytes of a loaded picture, which can be unpacked again, but returns nothing for pixels
 * that were written by hand. HalvingsFor weighs the detail set on a texture against that of the
 * screen.
 */
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, LetsGoOfAPicturesPixelsButNeverOfAnEdit) {
    const Texture picture = Texture::Load("Entities/Map/ShadowMaps/MeadowL07");
    const Vec2i middle = picture.Size() / 2;
    const Color seen = picture.At(middle.x, middle.y);
    picture.TakePixels();
    EXPECT_EQ(picture.At(middle.x, middle.y), seen);

    Texture edited = Texture::Load("Entities/Map/ShadowMaps/MeadowL07");
    const std::span<uint8_t> row = edited.EditRows(middle.y, 1);
    const size_t pixel = static_cast<size_t>(middle.x) * 4;
    // 255 is odd, so 255 - x differs from x for every byte and the edit can't go unseen.
    row[pixel] = static_cast<uint8_t>(255 - row[pixel]);
    const Color changed = edited.At(middle.x, middle.y);
    edited.TakePixels();
    EXPECT_EQ(edited.At(middle.x, middle.y), changed);
    EXPECT_NE(changed, seen);
    EXPECT_TRUE(edited.TakePixels().empty());
    EXPECT_EQ(edited.At(middle.x, middle.y), changed);

    // A picture hands its pixels over without a copy, and unpacks them again when next asked.
    const std::vector<uint8_t> taken = picture.TakePixels();
    ASSERT_EQ(taken.size(), picture.Pixels().size());
    // The rows above come to y * width pixels of four bytes, and pixel adds the offset within the
    // row.
    const size_t at = static_cast<size_t>(middle.y * picture.Size().x) * 4 + pixel;
    EXPECT_EQ(Color::FromBytes(taken[at], taken[at + 1], taken[at + 2], taken[at + 3]), seen);
    EXPECT_EQ(picture.At(middle.x, middle.y), seen);

    Texture made(Vec2i(2), Texture::Format::Rgba);
    std::ranges::fill(made.EditPixels(), 200);
    EXPECT_TRUE(made.TakePixels().empty());
    EXPECT_EQ(made.Pixels()[0], 200);
}

TEST_F(TextureTest, ACanvasPictureIsHalvedUntilItIsNoFinerThanTheScreen) {
    Texture atlas(Vec2i(64, 16));
    EXPECT_EQ(atlas.HalvingsFor(0.75f), 0) << "not a canvas picture";
    atlas.SetCanvasDetail(1.5f);
    // A halving counts while the result is still at least as fine as the screen: for 0.5, 1.5 goes
    // to 0.75 but not on to 0.375. For 0.001 the size sets the limit, as four halvings bring 64 x
    // 16 to 4 x 1.
    for (const auto& [screen, halvings] :
         {std::pair{1.5f, 0}, {2.f, 0}, {1.f, 0}, {0.75f, 1}, {0.5f, 1}, {0.375f, 2}, {0.f, 0}, {0.001f, 4}})
        EXPECT_EQ(atlas.HalvingsFor(screen), halvings) << screen;
    Texture glyphs(Vec2i(64), Texture::Format::Red);
    glyphs.SetCanvasDetail(1.5f);
    EXPECT_EQ(glyphs.HalvingsFor(0.375f), 0);
}

}  // namespace
}  // namespace engine
