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
    const size_t at = static_cast<size_t>(middle.y * picture.Size().x) * 4 + pixel;
    EXPECT_EQ(Color::FromBytes(taken[at], taken[at + 1], taken[at + 2], taken[at + 3]), seen);
    EXPECT_EQ(picture.At(middle.x, middle.y), seen);

    Texture made(Vec2i(2), Texture::Format::Rgba);
    std::ranges::fill(made.EditPixels(), 200);
    EXPECT_TRUE(made.TakePixels().empty());
    EXPECT_EQ(made.Pixels()[0], 200);
}

}  // namespace
}  // namespace engine
