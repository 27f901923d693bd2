// The spelling after a completed card, against the audio timeline: the first sound 2.5 s
// after completion, the pause after each letter or piece, the word 0.5 s after the last
// one, the running light along the letters and the swelling picture.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/content/WordCard.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Recorded {
    double completedAt = -1;
    // Per slot: the first moment its label left its resting colour during the word.
    std::vector<double> lightAt;
    double wordAt = -1;
    float pictureScaleAtPeak = 0;
};

class SpellingTimelineTest : public CardSceneTest {
protected:
    // Docks every letter and follows the spelling to its end.
    Recorded PlayAndFollow() {
        Recorded r;
        auto sub = scene.card->OnStatusChanged.Subscribe([&](WordCard& c) {
            if (c.Status() == WordCard::WordCardStatus::Complete)
                r.completedAt = engine::Time::unscaledTime();
        });
        DockAll();
        EXPECT_GE(r.completedAt, 0);
        const size_t n = scene.dock->dockLetters.size();
        std::vector<engine::Color> rest;
        for (auto& s : scene.dock->dockLetters) rest.push_back(s->Letter()->label->color());
        r.lightAt.assign(n, -1);
        engine::Transform* picture = scene.view->wordCardImage->transform();
        for (int frame = 0; frame < 60 * 20 && (scene.dock->isSpelling || r.wordAt < 0); ++frame) {
            StepFrames(1);
            const auto* word = engine::Audio::timeline().Last(scene.card->cardInfo->resName());
            if (word && word->time > r.completedAt) r.wordAt = word->time;
            if (r.wordAt < 0) continue;
            r.pictureScaleAtPeak = std::max(r.pictureScaleAtPeak, picture->localScale().x);
            for (size_t i = 0; i < n; ++i) {
                if (r.lightAt[i] < 0 &&
                    !(scene.dock->dockLetters[i]->Letter()->label->color() == rest[i])) {
                    r.lightAt[i] = engine::Time::unscaledTime();
                }
            }
        }
        EXPECT_FALSE(scene.dock->isSpelling);
        return r;
    }

    // Timeline entries of the given clips after `after`, in order.
    static std::vector<engine::AudioTimeline::Entry> Entries(const std::vector<std::string>& clips,
                                                             double after) {
        std::vector<engine::AudioTimeline::Entry> out;
        for (const auto& e : engine::Audio::timeline().entries()) {
            if (e.time < after) continue;
            for (const auto& c : clips) {
                if (e.clip == c) out.push_back(e);
            }
        }
        return out;
    }

    void CheckWordPlayback(const Recorded& r, double expectedWordAt) {
        ASSERT_GE(r.wordAt, 0);
        EXPECT_NEAR(r.wordAt, expectedWordAt, 3 * kFrame);
        const auto* word = engine::Audio::timeline().Last(scene.card->cardInfo->resName());
        const double a = word->length / (r.lightAt.size() + 1);
        for (size_t k = 0; k < r.lightAt.size(); ++k) {
            EXPECT_NEAR(r.lightAt[k], r.wordAt + k * a, 2 * kFrame) << "light on letter " << k;
        }
        EXPECT_NEAR(r.pictureScaleAtPeak, 1.065f, 0.002f);
        // It shrinks back over 0.3 s after the last pulse started.
        StepSeconds(0.35f);
        EXPECT_NEAR(scene.view->wordCardImage->transform()->localScale().x, 1.0f, 0.002f);
    }
};

TEST_F(SpellingTimelineTest, AbcSpellsLetterNamesThenTheWord) {
    // СОВА, Russian interface: 0.05 s after each letter name.
    Build({.resName = "owl", .uiLanguage = "ru", .phonics = false});
    Recorded r = PlayAndFollow();
    auto letters = Entries({"С", "О", "В", "А"}, r.completedAt + 1.0);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_NEAR(letters[0].time, r.completedAt + 2.5, 3 * kFrame);
    EXPECT_EQ(letters[0].clip, "С");
    for (size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i].time, letters[i - 1].time + letters[i - 1].length + 0.05, 3 * kFrame)
            << i;
    }
    const auto& last = letters.back();
    CheckWordPlayback(r, last.time + last.length + 0.05 + 0.5);
}

TEST_F(SpellingTimelineTest, PhonicsSpellsTheReadingPiecesThenTheWord) {
    // Со-ва: two pieces, 0.15 s after each; each piece lights both of its letters.
    Build({.resName = "owl", .uiLanguage = "ru", .phonics = true});
    Recorded r = PlayAndFollow();
    auto pieces = Entries({"СО", "ВА"}, r.completedAt + 1.0);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].clip, "СО");
    EXPECT_NEAR(pieces[0].time, r.completedAt + 2.5, 3 * kFrame);
    EXPECT_NEAR(pieces[1].time, pieces[0].time + pieces[0].length + 0.15, 3 * kFrame);
    const auto& last = pieces.back();
    CheckWordPlayback(r, last.time + last.length + 0.15 + 0.5);
}

TEST_F(SpellingTimelineTest, UkrainianInterfacePausesLongerAfterEachLetter) {
    Build({.resName = "owl", .uiLanguage = "uk", .phonics = false});
    EXPECT_FLOAT_EQ(DockLetterController::letterDelay(), 0.15f);
    Recorded r = PlayAndFollow();
    std::vector<std::string> names;
    for (auto& s : scene.dock->dockLetters) names.push_back(s->Letter()->Character());
    auto letters = Entries(names, r.completedAt + 1.0);
    ASSERT_EQ(letters.size(), names.size());
    for (size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i].time, letters[i - 1].time + letters[i - 1].length + 0.15, 3 * kFrame)
            << i;
    }
}

// Бы-к: reading by pieces, the lone К is said bare ([к], not "ка" as the letter's name,
// which would make the word heard «бы-ка»); spelling by letter names keeps the name.
struct LoneConsonantCase {
    const char* name;
    bool phonics;
    std::vector<std::string> clips;  // what the spelling plays, in order
    const char* kPath;               // the clip of its К
};

class LoneConsonantTest : public SpellingTimelineTest,
                          public ::testing::WithParamInterface<LoneConsonantCase> {};

TEST_P(LoneConsonantTest, PlaysTheBareSoundByPiecesAndTheNameByLetters) {
    const LoneConsonantCase& c = GetParam();
    Build({.resName = "bull", .uiLanguage = "ru", .phonics = c.phonics});
    engine::LogCapture log;
    Recorded r = PlayAndFollow();
    auto played = Entries({"БЫ", "Б", "Ы", "К"}, r.completedAt + 1.0);
    std::vector<std::string> clips;
    for (const auto& e : played) clips.push_back(e.clip);
    EXPECT_EQ(clips, c.clips);
    ASSERT_FALSE(played.empty());
    // The bare and the named К share the clip name: their lengths and the log tell them apart.
    const auto k = engine::Resources::Load<engine::AudioClip>(c.kPath);
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(played.back().length, k->length(), 1e-4);
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>("Letters/Bare/К")->length(),
              engine::Resources::Load<engine::AudioClip>("Letters/К")->length());
    EXPECT_TRUE(log.Contains(std::string("path: ") + c.kPath));
}

INSTANTIATE_TEST_SUITE_P(
    Bull, LoneConsonantTest,
    ::testing::Values(LoneConsonantCase{"ByPieces", true, {"БЫ", "К"}, "Letters/Bare/К"},
                      LoneConsonantCase{"ByLetterNames", false, {"Б", "Ы", "К"}, "Letters/К"}),
    [](const ::testing::TestParamInfo<LoneConsonantCase>& p) { return p.param.name; });

}  // namespace
}  // namespace grovekeep::testing
