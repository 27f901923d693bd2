#include "game/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/MakeVertical.h"
#include "game/spelling/MeasureUISpeed.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

namespace {
// Canvas units per second: the letters, their flight and gravity scale with the canvas, and
// so does this (in pixels it would hold on one screen size only).
constexpr float kRestSpeed = 40;
// A letter at rest stays within this part of its height.
constexpr float kRestTolerance = 0.08f;

float CanvasScale(const engine::Component& letter) {
    return std::max(1e-3f, MyUtils::GetParentCanvasScaleFactor(letter.gameObject()));
}
}  // namespace

// Picks the first free slot in list order, so for a repeated letter the earlier entry is filled
// first; null means no slot takes it now.
DockLetter* Autoplay::TargetSlotFor(DockLetterController& dock, DragLetterHandler& letter) {
    for (const auto& slot : dock.dockLetters) {
        if (slot && !slot->isDocked && slot->IsLetterAccepted(letter.Letter())) return slot.get();
    }
    return nullptr;
}

bool Autoplay::LiesStill(DragLetterHandler& letter) {
    auto* speed = letter.GetComponent<MeasureUISpeed>();
    return speed && Upright(letter) &&
           glm::length(engine::Vector2(speed->velocity.x, speed->velocity.y)) <
               kRestSpeed * CanvasScale(letter);
}

engine::Vector2 Autoplay::ScreenPoint(const engine::Camera* camera, engine::Vector3 world) {
    return engine::RectTransformUtility::WorldToScreenPoint(camera, world);
}

void Autoplay::Start() {
    StartRoutine(Run());
}

bool Autoplay::Upright(DragLetterHandler& letter) {
    if (!letter.enabled() || letter.itemBeingDragged) return false;
    auto* body = letter.GetComponent<engine::Rigidbody2D>();
    if (!body || body->IsDestroying()) return false;
    return std::abs(MakeVertical::TiltOf(letter.transform()->eulerAngles().z)) < 0.15f;
}

void Autoplay::FixedUpdate() {
    if (!dock || !dock->DragLettersParent) return;
    engine::Transform* parent = dock->DragLettersParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* letter = parent->GetChild(i)->GetComponent<DragLetterHandler>();
        auto* rt = letter ? letter->rectTransform() : nullptr;
        if (!rt) continue;
        const engine::Vector3 at = letter->transform()->position();
        const auto corners = rt->GetWorldCorners();
        const float size = glm::distance(corners[0], corners[1]);
        Rest& rest =
            rest_.try_emplace(letter->gameObject()->instanceId(), Rest{at, at}).first->second;
        // A letter still waiting for its burst lies still too: count only after it burst.
        const auto* impulse = letter->GetComponent<MakeImpulse>();
        if (impulse ? impulse->bursts() > 0 : glm::distance(at, rest.start) > size)
            rest.launched = true;
        // At rest: upright and within a small part of its size of where the rest began, so
        // that the shelf's and the solver's jitter (a pixel or so) does not count as motion
        // on any screen size.
        if (rest.launched && Upright(*letter) &&
            glm::distance(at, rest.anchor) <= kRestTolerance * size) {
            ++rest.steps;
        } else {
            rest.anchor = at;
            rest.steps = 0;
        }
    }
}

engine::Routine Autoplay::Run() {
    engine::Log::Info("Autoplay: started");
    while (player && dock) {
        std::shared_ptr<WordCard> card = player->wordCard;
        if (!card) co_return;
        if (card->Status() == WordCard::WordCardStatus::Complete) break;
        // Take the letters at rest in a random order, like a child picking what catches the eye.
        std::vector<engine::Ref<DragLetterHandler>> ready;
        if (dock->DragLettersParent) {
            engine::Transform* parent = dock->DragLettersParent.get();
            for (int i = 0; i < parent->childCount(); ++i) {
                auto* letter = parent->GetChild(i)->GetComponent<DragLetterHandler>();
                if (!letter || parent->GetChild(i)->gameObject()->IsDestroying()) continue;
                auto it = rest_.find(letter->gameObject()->instanceId());
                if (it != rest_.end() && it->second.steps >= stillFrames &&
                    TargetSlotFor(*dock, *letter)) {
                    ready.emplace_back(letter);
                }
            }
        }
        if (ready.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        engine::Ref<DragLetterHandler> letter =
            ready[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ready.size())))];
        engine::Ref<DockLetter> slot = TargetSlotFor(*dock, *letter);
        co_await Deliver(letter, slot);
    }
    if (!player || !dock) co_return;
    // Let the word be spelled and pronounced, then ask for it once more.
    co_await engine::While([this] { return dock && dock->isSpelling; });
    if (!replayTap || !player || !player->wordCardView) co_return;
    co_await engine::Seconds(1.0f);
    // High on the picture, where no letter lies.
    engine::Vector2 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.85f};
    engine::Log::Info("Autoplay: tap the picture at ({:.0f}, {:.0f})", at.x, at.y);
    engine::InputSimulator::Tap(pointerId, at);
}

engine::Routine Autoplay::Deliver(engine::Ref<DragLetterHandler> letter,
                                  engine::Ref<DockLetter> slot) {
    if (!letter || !slot) co_return;
    engine::Vector2 from = ScreenPoint(camera.get(), letter->transform()->position());
    engine::Vector2 to = ScreenPoint(camera.get(), slot->transform()->position());
    engine::Log::Info("Autoplay: take {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                      letter->gameObject()->name(), from.x, from.y, to.x, to.y);
    // A slightly curved path, fast in the middle and slow at both ends.
    const float distance = glm::distance(from, to);
    // At a handSpeed of 1000, 500 pixels take 0.5 seconds before the random factor; short drags
    // start from 0.25.
    const float seconds =
        std::max(0.25f, distance / handSpeed) * engine::Random::Range(0.85f, 1.2f);
    // Sixty moves a second, at least 6: 0.5 seconds give 30.
    const int steps = std::max(6, static_cast<int>(seconds * 60));
    // Equal points have no direction, so a fixed one avoids dividing by zero.
    engine::Vector2 dir = distance > 0 ? (to - from) / distance : engine::Vector2(0, 1);
    engine::Vector2 normal{-dir.y, dir.x};
    // The path swings to either side by up to 12% of its length, at most 60 pixels on 500.
    const float bow = distance * engine::Random::Range(-0.12f, 0.12f);
    engine::InputSimulator::Press(pointerId, from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float eased = engine::Mathf::SmoothStep(0, 1, t);
        // The sine is 0 at the start and practically 0 at t = 1, so the bow fades out and the path
        // still ends on the slot.
        engine::Vector2 p = from + (to - from) * eased + normal * (bow * std::sin(t * 3.14159f));
        engine::InputSimulator::Move(pointerId, p,
                                     i == 1 ? holdBeforeMove : seconds / static_cast<float>(steps));
    }
    engine::InputSimulator::Release(pointerId, 1.0f / 60.0f);
    // Copied now, so that input scheduled later does not lengthen the wait.
    const float until = engine::InputSimulator::scheduledUntil();
    co_await engine::Until([until] { return engine::Time::unscaledTime() > until; });
    // A taken letter loses its drag handling at once and is gone when it has flown in.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Still enabled means the letter was not taken: it is not counted, and Run may pick it again
    // once it rests.
    if (letter && !letter->enabled()) co_await engine::Until([letter] { return !letter; });
    if (!letter) ++delivered_;
}

}  // namespace grovekeep
