/*
 * Builds the play scene on a headless renderer and drives it by scheduling pointer events, then
 * stepping frames until they are handled. Build comes first, since the other helpers reach the
 * controller through the scene handles it fills. Drags, releases and taps share one finger:
 * DragAndHold leaves it down, Release lifts it, and Swipe joins the two and waits for rest. An
 * ASSERT that fails in a helper ends only that helper, so the calling test still runs on.
 */
#include "tests/scenario/PlaySceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardList.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/study/LevelController.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "game/study/MyTransitionController.h"

namespace grovekeep::testing {

void PlaySceneTest::SetUp() {
    EngineTest::SetUp();
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(kScreenWidth, kScreenHeight));
    engine::AudioClip::RegisterLoader();
    // The fixed seed makes random draws repeat from run to run.
    engine::Random::InitState(7);
}

void PlaySceneTest::Build(int level) {
    LevelController::CurrentLevel = level;
    scene = BuildPlayScene(engine::SceneManager::GetActiveScene());
    ASSERT_TRUE(RunUntil([this] { return scene.controller && Current(); }, 1));
    StepFrames(3);  // the neighbours are loaded a frame after the first page
}

WordCardList& PlaySceneTest::cards() const {
    return *scene.controller->cards;
}

MyPage* PlaySceneTest::Current() const {
    return scene.controller->CurrentPage();
}

std::string PlaySceneTest::CurrentCardName() const {
    MyPage* page = Current();
    return page && page->wordCard ? page->wordCard->cardInfo->resName() : "";
}

float PlaySceneTest::Progress() const {
    return scene.controller->transCon->progress;
}

// Both flags are needed: a move and a transition are tracked apart, and either one means the strip
// is not settled.
bool PlaySceneTest::AtRest() const {
    return !scene.controller->IsMoveRunning() && !scene.controller->transCon->isWorking;
}

void PlaySceneTest::WaitForRest(float maxSeconds) {
    ASSERT_TRUE(RunUntil([this] { return AtRest(); }, maxSeconds)) << "the strip kept moving";
}

void PlaySceneTest::RunInput() {
    // The end time is read once, after the caller has scheduled its events. The extra 0.02 s is a
    // little more than one frame at 60 a second, so the last event falls inside a stepped frame.
    const float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.02f) StepFrames(1);
}

void PlaySceneTest::AssembleCurrentCard() {
    MyPage* page = Current();
    ASSERT_TRUE(page && page->wcPlayer && page->wordCard);
    ASSERT_TRUE(RunUntil([page] { return page->wcPlayer->isPlaying; }, 2));
    auto* go = engine::GameObject::Create("TestChild");
    auto* child = go->AddComponent<Autoplay>();
    child->pointerId = finger;
    child->dock = page->wcPlayer->dock;
    child->player = page->wcPlayer;
    child->camera = page->camera;
    child->replayTap = false;
    // The copied pointer keeps the card alive during the wait, even if the page lets go of it.
    std::shared_ptr<WordCard> card = page->wordCard;
    // Completion alone is not enough, because a test usually swipes next and a locked page would
    // ignore it.
    ASSERT_TRUE(RunUntil(
        [&] {
            return card->Status() == WordCard::WordCardStatus::Complete && !page->IsPageLocked();
        },
        40))
        << "the card " << card->cardInfo->resName() << " was not assembled";
    engine::Destroy(go);
    StepFrames(1);
}

void PlaySceneTest::Swipe(float fraction, float seconds, float holdSeconds) {
    DragAndHold(fraction, seconds);
    if (holdSeconds > 0) StepSeconds(holdSeconds);
    Release();
    WaitForRest();
}

void PlaySceneTest::DragAndHold(float fraction, float seconds) {
    const float w = kScreenWidth, y = kScreenHeight * 0.6f;
    // The finger starts near the side it moves away from. With 0.25 it goes from x = 544 to 384,
    // and with -0.5 from 96 to 416.
    const float from = fraction > 0 ? w * 0.85f : w * 0.15f;
    const engine::Vector2 start{from, y};
    const engine::Vector2 end{from - fraction * w, y};
    // One move for each frame at 60 a second, so 0.5 s gives 30 moves. Very short drags still get
    // 4.
    const int steps = std::max(4, static_cast<int>(seconds * 60));
    engine::InputSimulator::Press(finger, start);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::InputSimulator::Move(finger, start + (end - start) * t,
                                     seconds / static_cast<float>(steps));
    }
    RunInput();
}

void PlaySceneTest::Release() {
    engine::InputSimulator::Release(finger);
    RunInput();
}

void PlaySceneTest::TapPageButton(bool next) {
    MySnowButton* button =
        next ? scene.controller->m_NextButton.get() : scene.controller->m_PrevButton.get();
    ASSERT_TRUE(button && RunUntil([button] { return button->Visible(); }, 1))
        << (next ? "next" : "previous") << " is hidden";
    StepSeconds(0.4f);  // the show animation
    engine::InputSimulator::Tap(finger, ScreenOf(button->buttonObj->transform()->position()));
    RunInput();
    // These frames let the tap start the turn. Otherwise WaitForRest could find the strip still at
    // rest and return before it moves.
    StepFrames(2);
    WaitForRest();
}

// World x and y are used directly as screen pixels and the depth is dropped.
engine::Vector2 PlaySceneTest::ScreenOf(engine::Vector3 world) {
    return {world.x, world.y};
}

}  // namespace grovekeep::testing
