/*
 * Runs the game's own loading code over the installed content pack: card names in both languages,
 * picture metadata, the star badges and the aspect table. Each test first looks for a text asset
 * of the pack and skips itself when it is absent, so a tree without the pack does not fail. The
 * badge test goes past the game code and reads pixels straight from the image files with SDL.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/localization/MyLang.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

// The default content pack in assets/ against what the code expects of it.
class ShippedContentTest : public engine::testing::EngineTest {
protected:
    // A fixed device language keeps the results independent of the machine that runs the tests.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetSystemLanguageOverride("Russian");
    }
};

TEST_F(ShippedContentTest, EveryUkrainianCardHasItsRowAndEveryCardSpellsItsName) {
    if (!engine::Resources::Exists<engine::TextAsset>("MyLocalizationData"))
        GTEST_SKIP() << "no content pack";
    // Opened before the first language switch, so the check for no errors after the loop covers
    // both languages.
    engine::LogCapture log;
    for (const LangCode language : {LangCode::RU, LangCode::UK}) {
        MyLang::SetUI_Language(language);
        ASSERT_EQ(WordCardInfoList::Levels().size(), 16u);
        for (const auto& level : WordCardInfoList::Levels()) {
            for (const auto& info : *level) {
                // A word without a row in the table arrives as its key between "#" signs, so a
                // leading "#" reveals a missing translation.
                EXPECT_FALSE(info->rawName.starts_with("#"))
                    << LangCodeName(language) << " " << info->resName();
                // The pieces joined in order must give back the written word, as "Ба", "р", "су"
                // and "к" give "Барсук"; a lost or doubled piece would show here.
                std::string spelled;
                for (const auto& piece : info->phonemes) spelled += piece.Name;
                EXPECT_EQ(spelled, info->name);
                // Needed beside the comparison above, which an empty name with no pieces would
                // pass.
                EXPECT_FALSE(info->name.empty()) << info->resName();
            }
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The loop ends on Ukrainian, so this lookup runs in that language; "#UK#" is what a missing
    // row would give.
    EXPECT_NE(MyLang::Get("UK"), "#UK#");
}

TEST_F(ShippedContentTest, EveryPictureMetadataReads) {
    if (!engine::Resources::Exists<engine::TextAsset>("MyLocalizationData"))
        GTEST_SKIP() << "no content pack";
    // The exam button's card is not reached by walking the levels, so it is put in by hand.
    std::vector<std::shared_ptr<const WordCardInfo>> infos{WordCardInfoList::examCardButton()};
    for (const auto& level : WordCardInfoList::Levels())
        infos.insert(infos.end(), level->begin(), level->end());
    for (const auto& info : infos) {
        const auto text = engine::Resources::Load<engine::TextAsset>(info->ImageResourceName());
        ASSERT_NE(text, nullptr) << info->resName();
        // A new card for each description, so imageCenter cannot carry over from the picture
        // before.
        WordCard card(info);
        EXPECT_TRUE(card.ReadImageMetadata(text->text())) << info->resName();
        EXPECT_GT(card.imageCenter.z, 0.0f) << info->resName();
    }
}

// A colour with channels from 0 to 255, held as doubles so that differences can go below zero. The
// Luma weights add up to 1, which keeps brightness on the same 0 to 255 scale; DistanceTo leaves
// alpha out.
struct Rgba {
    double r, g, b, a;
    double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
    double DistanceTo(const Rgba& o) const {
        return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
    }
};

// Expects four bytes per pixel in the order R, G, B, A, and x and y inside the surface. Rows are
// stepped by pitch, which counts bytes and may exceed width times 4.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {double(p[0]), double(p[1]), double(p[2]), double(p[3])};
}

// The level badge shows the stars won as yellow stars in the bottom band of its coloured rim
// (256 px square, stars 54 px apart, the middle one raised 8 px, each 24 px to its tips). A
// child must see them on every rim: the star unlike the rim, and a darker outline closed all
// round it (sampled just beyond the top tip and beyond both side tips).
TEST_F(ShippedContentTest, WonStarsStandOutOnEveryBadge) {
    if (!engine::Resources::Exists<engine::TextAsset>("MyLocalizationData"))
        GTEST_SKIP() << "no content pack";
    // 26 is two pixels past the 24 px tips. For the side tips it gives dx = int(24.7) = 24 and dy
    // = int(8.03) = 8.
    const double beyondTip = 26.0, side = 0.1 * M_PI;  // side tips 18 degrees above level
    for (int won = 1; won <= 3; ++won) {
        const auto file =
            engine::Resources::root() / "Sprites" / ("level_stars_" + std::to_string(won) + ".png");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << file;
        // RGBA32 names a byte order, R first on every platform, which is the layout PixelAt reads
        // whatever format the file had.
        SDL_Surface* badge = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(badge, nullptr);
        ASSERT_EQ(badge->w, 256);
        const Rgba rim = PixelAt(badge, 16, 128);
        for (int k = 0; k < won; ++k) {
            // Centres are (74, 220), (128, 212) and (182, 220) for k = 0, 1, 2. Stars fill from
            // the left, so a badge with one star is checked at x = 74.
            const int cx = 128 + (k - 1) * 54, cy = 220 - (k == 1 ? 8 : 0);
            const Rgba star = PixelAt(badge, cx, cy + 7);
            EXPECT_GT(star.DistanceTo(rim), 40.0) << won << " stars, star " << k;
            const int dx = int(beyondTip * std::cos(side)), dy = int(beyondTip * std::sin(side));
            for (const auto& [x, y] : {std::pair{cx, cy - int(beyondTip)},
                                       std::pair{cx - dx, cy - dy}, std::pair{cx + dx, cy - dy}}) {
                const Rgba outline = PixelAt(badge, x, y);
                // Alpha is checked as well because a transparent pixel can hold dark colour values
                // and pass the brightness test below.
                EXPECT_EQ(outline.a, 255.0)
                    << won << " stars, star " << k << " at " << x << "," << y;
                // The outline must be darker than the darker of its two neighbours: with a star of
                // brightness 200 on a rim of 120, it must stay below 95.
                EXPECT_LT(outline.Luma(), std::min(star.Luma(), rim.Luma()) - 25.0)
                    << won << " stars, star " << k << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(badge);
    }
}

TEST_F(ShippedContentTest, AspectTableReads) {
    if (!engine::Resources::Exists<engine::TextAsset>("jpg_aspects"))
        GTEST_SKIP() << "no content pack";
    engine::LogCapture log;
    // The result is not used; the call is there to make the table load while the capture is open.
    MyUtils::ImageAspects::Get("Images/hedgehog");
    EXPECT_TRUE(log.Contains("* Loaded imageAspectTable. Count:"));
    // Catches a table that loaded without entries; a count such as 10 prints "Count:10" and does
    // not match.
    EXPECT_FALSE(log.Contains("Count:0"));
}

}  // namespace
}  // namespace grovekeep
