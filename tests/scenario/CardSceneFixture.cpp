/*
 * Builds a card scene on a headless renderer and plays it by queuing pointer gestures and stepping
 * frames until the scene has reacted. SetUp installs the engine systems first, then Build fills
 * `scene`, which the other helpers read. World positions pass through the scene's camera to become
 * the screen points a gesture needs. DockAll ties the helpers together: it picks a loose letter
 * and its slot, waits for rest, drags, and notes the frost progress.
 */
#include "tests/scenario/CardSceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/WordCardPlayer.h"

namespace grovekeep::testing {

void CardSceneTest::SetUp() {
    EngineTest::SetUp();
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(screenWidth, screenHeight));
    engine::AudioClip::RegisterLoader();
    // The same seed before each test makes the draws from this generator repeat from run to run.
    engine::Random::InitState(7);
}

std::shared_ptr<const WordCardInfo> CardSceneTest::Card(const std::string& rawName,
                                                        const std::string& resName) {
    return std::make_shared<const WordCardInfo>(rawName, resName, WordCardMode::studyCard);
}

void CardSceneTest::Build(CardSceneOptions options) {
    ApplyCardSceneSettings(options);
    auto built = BuildCardScene(engine::SceneManager::GetActiveScene(), options);
    ASSERT_TRUE(built.has_value());
    scene = *built;
    // Start, InitView, Play a frame later, the burst a frame after that.
    StepFrames(4);
}

std::vector<engine::Ref<DragLetterHandler>> CardSceneTest::LooseLetters() const {
    std::vector<engine::Ref<DragLetterHandler>> out;
    engine::Transform* parent = scene.dock->DragLettersParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* letter = parent->GetChild(i)->GetComponent<DragLetterHandler>();
        // A disabled or destroyed letter can still hang under the parent for a while; it must not
        // be offered for another drag.
        if (letter && letter->enabled() && !letter->gameObject()->IsDestroying())
            out.emplace_back(letter);
    }
    return out;
}

// When several loose letters show the same character, the first in child order is returned.
engine::Ref<DragLetterHandler> CardSceneTest::Loose(const std::string& character) const {
    for (auto& l : LooseLetters()) {
        if (l->Letter()->Character() == character) return l;
    }
    return {};
}

DockLetter* CardSceneTest::Slot(int index) const {
    return scene.dock->dockLetters.at(static_cast<size_t>(index)).get();
}

void CardSceneTest::WaitForLettersAtRest(float maxSeconds) {
    // Letters still waiting for their burst (up to 0.3 s) lie still too.
    if (!burstSeen_) {
        StepSeconds(0.5f);
        // Later waits in the same test skip the half second; gtest makes a new fixture object for
        // each test, so the flag starts out false again.
        burstSeen_ = true;
    }
    // Counts still frames in a row: one moving letter sets it back to 0, so 14 still frames and a
    // twitch start over. With no loose letters `all` stays true and the wait ends after 15 frames.
    // A `maxSeconds` under 0.25 allows fewer than 15 frames and cannot succeed.
    int rest = 0;
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && rest < 15; ++i) {
        StepFrames(1);
        bool all = true;
        for (auto& l : LooseLetters()) all = all && Autoplay::LiesStill(*l);
        rest = all ? rest + 1 : 0;
    }
    ASSERT_GE(rest, 15) << "the letters did not come to rest";
}

engine::Vector2 CardSceneTest::ScreenOf(engine::Vector3 world) const {
    return Autoplay::ScreenPoint(scene.camera.get(), world);
}

void CardSceneTest::Drag(engine::Vector2 from, engine::Vector2 to, float seconds) {
    // The last argument is 60 per second but at least 4: the default 0.4 s gives 24, while 0.05 s
    // gives 3 and is raised to 4.
    engine::InputSimulator::Drag(finger, from, to, seconds,
                                 std::max(4, static_cast<int>(seconds * 60)));
    // The gesture is only queued so far, so its end time is read now and frames run until slightly
    // past it.
    const float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.02f) StepFrames(1);
}

void CardSceneTest::DragLetterTo(engine::Ref<DragLetterHandler> letter, DockLetter* slot) {
    ASSERT_TRUE(letter);
    ASSERT_NE(slot, nullptr);
    Drag(ScreenOf(letter->transform()->position()), ScreenOf(slot->transform()->position()));
    // A taken letter flies in and is destroyed; a refused one stays loose.
    RunUntil([&] { return !letter || letter->enabled(); }, 3);
}

std::vector<float> CardSceneTest::DockAll() {
    std::vector<float> frost;
    // A pass drags one letter and then fetches the list anew, since the drag may have destroyed
    // that letter. The guard ends the loop after 20 passes even if letters keep being refused.
    for (int guard = 0; guard < 20; ++guard) {
        auto letters = LooseLetters();
        if (letters.empty()) break;
        bool moved = false;
        for (auto& l : letters) {
            DockLetter* slot = Autoplay::TargetSlotFor(*scene.dock, *l);
            if (!slot) continue;
            WaitForLettersAtRest();
            DragLetterTo(l, slot);
            frost.push_back(scene.card->FrostProgress());
            moved = true;
            break;
        }
        // Letters are left but none has a slot to go to, so further passes would change nothing.
        if (!moved) break;
    }
    return frost;
}

}  // namespace grovekeep::testing
