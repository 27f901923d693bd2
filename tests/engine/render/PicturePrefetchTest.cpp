// Pictures decoded ahead on worker threads reach Texture::LoadFile with their pixels, once.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "engine/render/PicturePrefetch.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class PicturePrefetchTest : public EngineTest {
protected:
    // A w x h PNG of one colour (0xAARRGGBB).
    std::filesystem::path Png(const std::string& name, int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        const auto file = tempDir() / "pictures" / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return file;
    }
    static Uint32 PixelOf(const Texture& texture) {
        return *static_cast<const Uint32*>(texture.pixelSurface()->pixels);
    }
};

TEST_F(PicturePrefetchTest, DecodedPicturesAreTakenByTheirLoadOnceAndTheRestDropped) {
    const auto red = Png("red.png", 64, 32, 0xffff0000u);
    const auto blue = Png("blue.png", 16, 16, 0x800000ffu);
    const auto unused = Png("unused.png", 8, 8, 0xff00ff00u);
    std::ofstream(tempDir() / "pictures" / "notes.txt") << "not a picture";
    PicturePrefetch::Start({tempDir() / "pictures", tempDir() / "missing-folder"});
    EXPECT_EQ(PicturePrefetch::pending(), 3);
    for (int i = 0; i < 500 && PicturePrefetch::decoded() < 3; ++i) SDL_Delay(10);
    ASSERT_EQ(PicturePrefetch::decoded(), 3);
    // The files go: what loads now was decoded ahead.
    std::filesystem::rename(red, red.string() + ".gone");
    std::filesystem::rename(blue, blue.string() + ".gone");

    auto texture = Texture::LoadFile(red);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(PixelOf(*texture), 0xffff0000u);
    EXPECT_TRUE(texture->opaque());
    // The same file through another spelling of its path.
    texture = Texture::LoadFile(tempDir() / "pictures" / "." / "blue.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(PixelOf(*texture), 0x800000ffu);
    EXPECT_FALSE(texture->opaque());
    EXPECT_EQ(PicturePrefetch::pending(), 1);

    // Taken once: a second load reads the file itself.
    EXPECT_EQ(PicturePrefetch::Take(red), nullptr);
    std::filesystem::rename(red.string() + ".gone", red);
    EXPECT_TRUE(Texture::LoadFile(red));
    PicturePrefetch::DropUntaken();
    EXPECT_EQ(PicturePrefetch::pending(), 0);
    EXPECT_EQ(PicturePrefetch::Take(unused), nullptr);
    EXPECT_TRUE(Texture::LoadFile(unused));
}

}  // namespace
}  // namespace engine::testing
