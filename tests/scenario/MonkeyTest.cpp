// The monkey: random presses, moves, releases, drags and taps of several fingers and the
// mouse, keys (Escape, arrows, digits, M, F11, typed text) and screen resizes (tiny,
// extreme and ordinary sizes) over the card scene and over the whole game started from the
// level menu, the play and the exam scene, in both languages, with phonics and series on
// and off. It
// checks what must hold whatever a child does: nothing crashes, every loose letter stays
// in the play area, a card completes at most once, stars and opened counts never go down
// and the preferences file always parses. GROVEKEEP_MONKEY_EVENTS sets the number of
// pointer events (default 2000, per test); the run prints its count.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/study/LevelController.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

constexpr int kLevels = 16;
constexpr std::array<int, 4> kPointers = {0, 1, 2, -1};  // three fingers and the mouse

int EventBudget() {
    const char* env = std::getenv("GROVEKEEP_MONKEY_EVENTS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 2000;
}

class MonkeyTest : public CardSceneTest {
protected:
    // A small screen: drawing is most of a frame's time, and the layout scales with it.
    MonkeyTest() {
        screenWidth = 256;
        screenHeight = 144;
    }

    // Plays one scene with random input until `events` pointer events were sent.
    void Monkey(const CardSceneOptions& options, int events, uint32_t seed) {
        Describe(options);
        rng_.seed(seed);
        engine::Log::SetConsoleEnabled(false);  // tens of thousands of drag lines
        // Built by hand so that the letters are watched from the frame they are made in.
        ApplyCardSceneSettings(options);
        auto built = BuildCardScene(engine::SceneManager::GetActiveScene(), options);
        ASSERT_TRUE(built.has_value()) << what_;
        scene = *built;
        for (int frame = 0; frame < 4; ++frame) {
            StepFrames(1);
            CheckLettersInArea();
        }
        completions_ = 0;
        auto subscription = scene.card->OnStatusChanged.Subscribe([this](WordCard& card) {
            if (card.Status() == WordCard::WordCardStatus::Complete) ++completions_;
        });
        Play(events);
    }

    // The whole game from one of its scenes (0 the level menu, 1 play, 2 exam, on `level`),
    // wherever the taps lead.
    void MonkeyGame(const CardSceneOptions& settings, int startScene, int level, int events,
                    uint32_t seed) {
        Describe(settings);
        what_ = "game from scene " + std::to_string(startScene) + " " + what_;
        rng_.seed(seed);
        engine::Log::SetConsoleEnabled(false);
        ApplyCardSceneSettings(settings);
        RegisterScenes(CommandLineOptions{});
        LevelController::CurrentLevel = level;
        engine::SceneManager::LoadScene(startScene);
        engine::SceneManager::ApplyPendingLoad();
        completions_ = 0;
        Play(events);
    }

    void Describe(const CardSceneOptions& options) {
        what_ = options.resName + " " + options.uiLanguage.value_or("-") +
                (options.phonics.value_or(false) ? " phonics" : "") +
                (options.series.value_or(false) ? " series" : "");
    }

    // Random input until `events` pointer events were sent, checking after every frame.
    void Play(int events) {
        std::array<int, kLevels> stars{}, opened{};
        for (int level = 0; level < kLevels; ++level) {
            stars[level] = WordCardInfoList::GetStarCount(level);
            opened[level] = WordCardInfoList::GetOpenCardCount(level);
        }
        int sent = 0;
        while (sent < events && !HasFailure()) {
            sent += OneAction();
            const float until = engine::InputSimulator::scheduledUntil();
            int guard = 0;
            do {
                StepFrames(1);
                CheckLettersInArea();
            } while (engine::Time::unscaledTime() <= until && ++guard < 120);
            for (int i = Uniform(0, 2); i > 0; --i) StepFrames(1);
            EXPECT_LE(completions_, 1) << what_ << ": the card completed again";
            for (int level = 0; level < kLevels; ++level) {
                int s = WordCardInfoList::GetStarCount(level);
                int o = WordCardInfoList::GetOpenCardCount(level);
                EXPECT_GE(s, stars[level]) << what_ << ": stars of level " << level << " fell";
                EXPECT_GE(o, opened[level]) << what_ << ": opened of level " << level << " fell";
                stars[level] = s;
                opened[level] = o;
            }
            CheckPrefsFileParses();
            scenesSeen_.insert(engine::SceneManager::GetActiveScene().name());
        }
        // Let go of everything, then the scene must still be whole.
        for (int pointer : kPointers) engine::InputSimulator::Release(pointer);
        StepFrames(30);
        CheckLettersInArea();
        engine::Log::SetConsoleEnabled(true);
        totalEvents_ += sent;
        ++scenesPlayed_;
        totalFrames_ += engine::Time::frameCount();
        totalCompletions_ += completions_;
    }

    static void Report(const char* scenes) {
        std::string seen;
        for (const auto& name : scenesSeen_) seen += (seen.empty() ? "" : ", ") + name;
        std::printf(
            "monkey: %d pointer events in %d frames over %s (%d runs; scenes reached: %s), "
            "%d cards completed in the card scene, %s\n",
            totalEvents_, totalFrames_, scenes, scenesPlayed_, seen.c_str(), totalCompletions_,
            ::testing::Test::HasFailure() ? "FAILURES" : "0 failures");
        totalEvents_ = totalFrames_ = scenesPlayed_ = totalCompletions_ = 0;
        scenesSeen_.clear();
    }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }

    // A point anywhere on the screen, now and then a little beyond its edges.
    engine::Vector2 AnyPoint() {
        float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
        return {Uniform(-0.1f * w, 1.1f * w), Uniform(-0.1f * h, 1.1f * h)};
    }
    // The screen point of an object's centre, seen by its canvas's camera.
    static engine::Vector2 ScreenPointOf(engine::Component& c) {
        engine::Canvas* canvas = MyUtils::FindInParents<engine::Canvas>(c.gameObject());
        if (canvas) canvas = canvas->rootCanvas();
        const engine::Camera* camera =
            canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay
                ? canvas->worldCamera()
                : nullptr;
        engine::Vector3 centre = c.transform()->position();
        if (auto* rect = c.rectTransform()) {
            auto corners = rect->GetWorldCorners();
            centre = (corners[0] + corners[2]) * 0.5f;
        }
        return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
    }
    template <class T>
    bool AimAt(engine::Vector2& point, bool (*usable)(T&)) {
        std::vector<T*> all;
        for (T* t : engine::FindObjectsOfType<T>())
            if (!t->gameObject()->IsDestroying() && usable(*t)) all.push_back(t);
        if (all.empty()) return false;
        point = ScreenPointOf(*all[Uniform(0, static_cast<int>(all.size()) - 1)]);
        return true;
    }
    // Mostly where a child would aim: a loose letter, a slot, a button, else anywhere.
    engine::Vector2 AimedPoint() {
        engine::Vector2 point;
        int r = Uniform(0, 9);
        if (r < 4 &&
            AimAt<DragLetterHandler>(point, [](DragLetterHandler& l) { return l.enabled(); }))
            return point;
        if (r < 6 && AimAt<DockLetter>(point, [](DockLetter&) { return true; })) return point;
        if (r < 8 && AimAt<engine::Selectable>(point, [](engine::Selectable& s) {
                return s.gameObject()->activeInHierarchy() && s.IsInteractable();
            }))
            return point;
        return AnyPoint();
    }

    // Sends one random action; returns the number of pointer events in it.
    int OneAction() {
        int pointer = kPointers[Uniform(0, static_cast<int>(kPointers.size()) - 1)];
        switch (Uniform(0, 12)) {
            case 0: {  // a letter taken where it belongs, so that cards do get done
                std::vector<DragLetterHandler*> letters;
                for (DragLetterHandler* l : engine::FindObjectsOfType<DragLetterHandler>())
                    if (l->enabled() && l->parentDock && !l->gameObject()->IsDestroying())
                        letters.push_back(l);
                if (letters.empty()) return 0;
                auto& letter = *letters[Uniform(0, static_cast<int>(letters.size()) - 1)];
                DockLetter* slot = Autoplay::TargetSlotFor(*letter.parentDock, letter);
                if (!slot) return 0;
                int steps = Uniform(4, 12);
                engine::InputSimulator::Drag(pointer, ScreenPointOf(letter), ScreenPointOf(*slot),
                                             Uniform(0.1f, 0.3f), steps);
                return steps + 2;
            }
            case 1:
            case 2: {  // a drag, often of a letter onto a slot
                int steps = Uniform(1, 12);
                engine::InputSimulator::Drag(pointer, AimedPoint(), AimedPoint(),
                                             Uniform(0.02f, 0.3f), steps);
                return steps + 2;
            }
            case 3: {  // a drag from anywhere to anywhere, off the screen too
                int steps = Uniform(1, 8);
                engine::InputSimulator::Drag(pointer, AnyPoint(), AnyPoint(), Uniform(0.0f, 0.3f),
                                             steps);
                return steps + 2;
            }
            case 4:
            case 5:
                engine::InputSimulator::Tap(pointer, AimedPoint());
                return 2;
            case 6:  // a press left down (released later, or never until the end)
                engine::InputSimulator::Press(pointer, AimedPoint());
                return 1;
            case 7:
            case 8:
                engine::InputSimulator::Move(pointer, AnyPoint(), Uniform(0.0f, 0.05f));
                return 1;
            case 11:
                PressSomeKey();
                return 1;
            case 12:
                if (Uniform(0, 3) == 0) Resize();
                return 1;
            default:
                engine::InputSimulator::Release(pointer);
                return 1;
        }
    }

    // A key a child or a grown-up might hit: the back key, page arrows, digits (the gate),
    // the sound and fullscreen keys, or typed text.
    void PressSomeKey() {
        using K = engine::KeyCode;
        static constexpr K kKeys[] = {K::Escape,  K::Escape,    K::LeftArrow, K::RightArrow,
                                      K::UpArrow, K::DownArrow, K::Return,    K::Space,
                                      K::M,       K::F11,       K::Backspace, K::Tab};
        const int r = Uniform(0, 3);
        if (r == 0) {
            engine::InputSimulator::PressKey(
                static_cast<K>(static_cast<int>(K::Alpha0) + Uniform(0, 9)));
        } else if (r == 1) {
            static const char* kTexts[] = {"7", "abc", "ёж", "ЇЖАК", " ", "%s\n"};
            engine::InputSimulator::TypeText(kTexts[Uniform(0, 5)]);
        } else {
            engine::InputSimulator::PressKey(kKeys[Uniform(0, 11)]);
        }
    }

    // A new screen size: tiny, an extreme aspect, portrait, or back to the start size.
    void Resize() {
        struct Size {
            int w, h;
        };
        static constexpr Size kSizes[] = {{1, 1},     {2, 900},   {900, 2},   {40, 30},
                                          {345, 966}, {966, 345}, {320, 320}, {640, 360},
                                          {360, 640}, {1024, 768}};
        const Size size =
            Uniform(0, 2) == 0 ? Size{screenWidth, screenHeight} : kSizes[Uniform(0, 9)];
        engine::Screen::SetSize(size.w, size.h, 96);
        ++resizes_;
    }

    void CheckLettersInArea() {
        for (DragLetterHandler* letter : engine::FindObjectsOfType<DragLetterHandler>()) {
            if (!letter->enabled() || letter->gameObject()->IsDestroying()) continue;
            auto* parent = dynamic_cast<engine::RectTransform*>(letter->transform()->parent());
            if (!parent || parent->localScale().x == 0 || parent->localScale().y == 0) continue;
            float hx = parent->rect().width / parent->localScale().x * 0.5f;
            float hy = parent->rect().height / parent->localScale().y * 0.5f;
            engine::Vector3 p = letter->transform()->localPosition();
            EXPECT_TRUE(std::abs(p.x) <= hx + 0.01f && std::abs(p.y) <= hy + 0.01f)
                << what_ << ": a loose letter at (" << p.x << ", " << p.y << ") outside +-(" << hx
                << ", " << hy << ") at frame " << engine::Time::frameCount();
        }
    }

    void CheckPrefsFileParses() {
        std::string text;
        if (!engine::ReadWholeFile(engine::PlayerPrefs::path(), text)) return;  // not saved yet
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        engine::PrefsFile::Values values;
        EXPECT_TRUE(!j.is_discarded() && engine::PrefsFile::ParseInto(j, values))
            << what_ << ": the preferences file does not parse:\n"
            << text;
    }

    std::mt19937 rng_;
    std::string what_;
    int completions_ = 0;
    int resizes_ = 0;
    static inline int totalEvents_ = 0;
    static inline int totalCompletions_ = 0;
    static inline int totalFrames_ = 0;
    static inline int scenesPlayed_ = 0;
    static inline std::set<std::string> scenesSeen_;
};

TEST_F(MonkeyTest, RandomFingersOverTheCardSceneBreakNothing) {
    const char* cards[] = {"owl", "hedgehog", "turtle", "dinosaur"};
    std::vector<CardSceneOptions> runs;
    for (const char* language : {"ru", "uk"})
        for (bool phonics : {false, true})
            for (bool series : {false, true})
                runs.push_back({.resName = cards[runs.size() % 4],
                                .uiLanguage = language,
                                .phonics = phonics,
                                .series = series});
    const int perRun = EventBudget() / static_cast<int>(runs.size()) + 1;
    for (size_t i = 0; i < runs.size() && !HasFailure(); ++i) {
        if (i > 0) {
            scene = {};
            TearDown();
            SetUp();
        }
        Monkey(runs[i], perRun, 1000 + static_cast<uint32_t>(i));
    }
    Report("the card scene (ru, uk; phonics and series on and off)");
}

TEST_F(MonkeyTest, RandomFingersOverTheWholeGameBreakNothing) {
    struct Run {
        CardSceneOptions settings;
        int startScene, level;
    };
    std::vector<Run> runs;
    for (const char* language : {"ru", "uk"})
        for (int start : {0, 1, 2}) {
            bool on = (runs.size() / 2) % 2 == 1;
            runs.push_back({{.uiLanguage = language, .phonics = on, .series = !on},
                            start,
                            static_cast<int>(runs.size()) % 3});
        }
    const int perRun = EventBudget() / static_cast<int>(runs.size()) + 1;
    for (size_t i = 0; i < runs.size() && !HasFailure(); ++i) {
        if (i > 0) {
            TearDown();
            SetUp();
        }
        MonkeyGame(runs[i].settings, runs[i].startScene, runs[i].level, perRun,
                   2000 + static_cast<uint32_t>(i));
    }
    Report(
        "the whole game from the menu, play and exam scenes (ru, uk; phonics and series on "
        "and off)");
}

}  // namespace
}  // namespace grovekeep::testing
