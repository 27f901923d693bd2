/*
 * Drives the exam scene for the tests without a window, by stepping frames and sending simulated
 * finger taps. Build sets the level and resets the counters. AnswerAll then loops over the
 * questions, waiting for each, recording what it shows and answering it through Tap. The count of
 * answers given is shared state: Answer raises it and WaitForQuestion compares against it, so a
 * tap sent directly through Tap is not counted.
 */
#include "tests/scenario/ExamSceneFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "game/autoplay/ExamAutoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardList.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamCardView.h"
#include "game/spelling/DockLetterController.h"
#include "game/study/LevelController.h"

namespace grovekeep::testing {

void ExamSceneTest::SetUp() {
    EngineTest::SetUp();
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(kScreenWidth, kScreenHeight));
    engine::AudioClip::RegisterLoader();
    // A fixed seed makes the engine's random choices repeat from run to run.
    engine::Random::InitState(7);
}

void ExamSceneTest::Build(int level, ExamSceneOptions options) {
    // Must precede building the scene, because the exam takes its level from this static.
    LevelController::CurrentLevel = level;
    scene = BuildExamScene(engine::SceneManager::GetActiveScene(), options);
    answered = 0;
    asked.clear();
    StepFrames(1);
}

bool ExamSceneTest::WaitForQuestion(float maxSeconds) {
    // The limit is in simulated time at 60 frames a second: 30 seconds become 1800 steps.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
        // After one Answer, answered is 1, so the count must reach 2 and the question just
        // answered cannot match again.
        if (scene.player && scene.player->isAsking() && scene.player->questionCount() > answered)
            return true;
        StepFrames(1);
    }
    return false;
}

bool ExamSceneTest::WaitForFinish(float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
        if (scene.player && scene.player->stars && scene.player->stars->activeSelf()) return true;
        StepFrames(1);
    }
    return false;
}

engine::Vector2 ExamSceneTest::ScreenOf(engine::Vector3 world) const {
    return ExamAutoplay::ScreenPoint(scene.camera.get(), world);
}

void ExamSceneTest::Tap(const engine::Ref<ExamCardView>& view) {
    ASSERT_TRUE(view);
    engine::InputSimulator::Tap(finger, ScreenOf(view->transform()->position()));
    // The extra 0.02 s is longer than one frame of 1/60 s, so the last scheduled event has been
    // processed on return.
    const float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.02f) StepFrames(1);
}

engine::Ref<ExamCardView> ExamSceneTest::WrongView(int which) const {
    const auto right = scene.player->RightView();
    for (const auto& view : scene.player->views) {
        // The countdown runs only for wrong pictures: which = 1 skips the first and returns the
        // second. Past the last one the result is empty, which Tap rejects.
        if (view && view != right && which-- == 0) return view;
    }
    return {};
}

void ExamSceneTest::Answer(int wrongTaps) {
    // Cycles through the three wrong pictures, so a fourth tap lands on the first again.
    for (int i = 0; i < wrongTaps; ++i) Tap(WrongView(i % 3));
    Tap(scene.player->RightView());
    ++answered;
}

void ExamSceneTest::AnswerAll(const std::vector<int>& wrongTaps) {
    for (int wrong : wrongTaps) {
        ASSERT_TRUE(WaitForQuestion()) << "question " << answered + 1 << " was not asked";
        Asked a;
        a.word = scene.player->sourceWordCards->Current()->LocalizedName();
        for (const auto& view : scene.player->views)
            a.shown.push_back(view->card()->LocalizedName());
        // The spell button's own animation takes 0.2 s.
        StepSeconds(0.3f);
        a.spellButtonAtStart = scene.dock->IsSpellButtonVisible();
        asked.push_back(a);
        Answer(wrong);
    }
}

std::vector<std::string> ExamSceneTest::PraisesPlayed() const {
    std::vector<std::string> out;
    for (const auto& e : engine::Audio::timeline().entries()) {
        for (const auto& clip : scene.player->answersRight) {
            // Matches against the player's current clip list, so clips a test has removed from it
            // are not counted.
            if (clip && e.clip == clip->name()) out.push_back(e.clip);
        }
    }
    return out;
}

}  // namespace grovekeep::testing
