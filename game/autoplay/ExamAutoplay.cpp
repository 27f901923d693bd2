/*
 * Answers exam questions with simulated taps, in one routine that Start launches once the error
 * chance and the camera are settled. Run waits for a question newer than the last it took, pauses,
 * taps wrong pictures while the random draw allows it, then taps the right one. TapAt holds Run
 * back until the simulated input has run out, so the player's state is read again only after the
 * tap. A question that closes early is dropped and the next one awaited.
 */
#include "game/autoplay/ExamAutoplay.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/WordCard.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamCardView.h"

namespace grovekeep {

engine::Vector2 ExamAutoplay::ScreenPoint(const engine::Camera* camera, engine::Vector3 world) {
    return engine::RectTransformUtility::WorldToScreenPoint(camera, world);
}

void ExamAutoplay::Start() {
    if (wrongChance < 0) wrongChance = engine::Random::Range(0.0f, maxWrongChance);
    if (!camera) camera = engine::Camera::main();
    engine::Log::Info("ExamAutoplay: started, wrong-tap chance {:.2f}", wrongChance);
    StartRoutine(Run());
}

engine::Routine ExamAutoplay::Run() {
    int answered = 0;
    while (player) {
        co_await engine::Until([this, answered] {
            return !player || (player->isAsking() && player->questionCount() > answered);
        });
        if (!player) co_return;
        // Noting the count here takes a question once: after count 3 the wait above ends again
        // only at 4 or more, even while question 3 is still being asked.
        answered = player->questionCount();
        co_await engine::Seconds(engine::Random::Range(lookMin, lookMax));
        // A wrong picture first, and after a wrong one now and then another.
        float chance = wrongChance;
        while (player && player->isAsking() && engine::Random::value() < chance) {
            std::vector<engine::Ref<ExamCardView>> wrong;
            const engine::Ref<ExamCardView> right = player->RightView();
            for (const auto& view : player->views) {
                if (view && view != right) wrong.push_back(view);
            }
            if (wrong.empty()) break;
            const auto& view = wrong[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(wrong.size())))];
            engine::Log::Info("ExamAutoplay: wrong tap on {}", view->card()->LocalizedName());
            co_await TapAt(view->transform());
            ++wrongTaps_;
            co_await engine::Seconds(engine::Random::Range(lookMin, lookMax));
            // From a chance of 0.9 a second wrong tap is drawn at 0.36 and a third at 0.144, so
            // the loop soon dies out.
            chance *= 0.4f;
        }
        if (!player || !player->isAsking()) continue;
        const engine::Ref<ExamCardView> right = player->RightView();
        if (!right) continue;
        engine::Log::Info("ExamAutoplay: right tap on {}", right->card()->LocalizedName());
        co_await TapAt(right->transform());
        ++rightTaps_;
    }
}

engine::Routine ExamAutoplay::TapAt(engine::Ref<engine::Transform> target) {
    if (!target) co_return;
    engine::InputSimulator::Tap(pointerId, ScreenPoint(camera.get(), target->position()));
    // The end time is compared with unscaled time, so a slowed or paused game clock does not
    // stretch the wait.
    const float until = engine::InputSimulator::scheduledUntil();
    co_await engine::Until([until] { return engine::Time::unscaledTime() > until; });
    co_await engine::NextFrame();
}

}  // namespace grovekeep
