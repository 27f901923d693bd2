/*
 * Decides whether a dragged tile fits this slot, shows the answer while the tile hovers, and on a
 * drop pulls the tile in or flings it away. IsLetterAccepted() serves both hover and drop, so the
 * highlight and the outcome follow one rule. A capture runs as a routine over several frames, and
 * parentDock hears of it through LetterDocked() only at the end.
 */
#include "game/spelling/DockLetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/Upright.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

LetterView* DockLetter::Letter() {
    if (!letter_) letter_ = GetComponent<LetterView>();
    return letter_.get();
}

// Characters are compared, not tiles, so in a word with a repeated letter either tile fits either
// slot. An occupied slot refuses even its own character. Under the series rule a slot without a
// parentDock accepts nothing.
bool DockLetter::IsLetterAccepted(LetterView* letter) {
    LetterView* own = Letter();
    if (!letter || !own) return false;
    bool match = letter->character == own->character && !isDocked;
    if (AppSettings::AssembleLettersInSeries()) {
        return match && parentDock && parentDock->IsPrevLetterDocked(this);
    }
    return match;
}

void DockLetter::OnPointerDown(engine::PointerEventData&) {
    if (AppSettings::UsePhonics()) {
        if (parentDock) parentDock->PlayAndHighlightPhoneme(phonemeIdx);
    } else if (LetterView* own = Letter()) {
        own->PlayLetterSound(true);
    }
}

// A slot that already shows its letter gets no error mark when a wrong tile passes over it.
void DockLetter::OnPointerEnter(engine::PointerEventData& eventData) {
    DragLetterHandler* dragged = DragLetterHandler::FromEvent(eventData);
    LetterView* own = Letter();
    if (!dragged || !own) return;
    if (IsLetterAccepted(dragged->Letter())) {
        own->SetHighlightStatus(LetterView::HighlightStatuses::Highlited);
    } else if (own->Status() != LetterView::Statuses::DockFull) {
        own->SetHighlightStatus(LetterView::HighlightStatuses::Error);
    }
}

void DockLetter::OnPointerExit(engine::PointerEventData&) {
    if (LetterView* own = Letter()) own->SetHighlightStatus(LetterView::HighlightStatuses::None);
}

void DockLetter::OnDrop(engine::PointerEventData& eventData) {
    if (LetterView* own = Letter()) own->SetHighlightStatus(LetterView::HighlightStatuses::None);
    DragLetterHandler* dragged = DragLetterHandler::FromEvent(eventData);
    if (!dragged) return;
    if (IsLetterAccepted(dragged->Letter())) {
        StartRoutine(CaptureLetter(dragged));
    } else if (MakeImpulse* impulse = dragged->GetComponent<MakeImpulse>()) {
        // A refused letter is flung away from the dock.
        impulse->StartRoutine(impulse->DoImpulse(0));
    }
}

engine::Routine DockLetter::CaptureLetter(engine::Ref<DragLetterHandler> dragLetter) {
    if (!dragLetter) co_return;
    std::string letterName = dragLetter->gameObject()->name();
    engine::Log::Info("CaptureLetter() start {}", letterName);
    // Occupied from now on, so no second letter is accepted while this one flies in.
    isDocked = true;
    dragLetter->RemovePhysics();
    const engine::Quaternion upright = UprightRotation();
    while (true) {
        // The tile can be destroyed between frames, for example by CreateDragLetters(), so the
        // reference is tested again after each wait.
        if (!dragLetter) co_return;
        engine::Transform* lt = dragLetter->transform();
        // Each frame covers a share of the distance left, so the tile slows as it nears: at 0.02 s
        // per frame and a speed of 5 the share is 0.1. The clamp keeps a long frame from
        // overshooting.
        float k = engine::Time::deltaTime() * captureSpeed;
        lt->SetRotation(glm::slerp(lt->rotation(), upright, engine::Mathf::Clamp01(k)));
        engine::Vector3 target = transform()->position();
        lt->SetPosition(glm::mix(lt->position(), target, engine::Mathf::Clamp01(k)));
        // The steps keep shrinking, so the last 5 units are closed with a jump instead of a long
        // crawl.
        if (glm::distance(lt->position(), target) < 5.0f) {
            lt->SetPosition(target);
            if (LetterView* own = Letter()) {
                own->SetStatus(LetterView::Statuses::DockFull);
                own->SetHighlightStatus(LetterView::HighlightStatuses::None);
            }
            co_await engine::NextFrame();
            break;
        }
        co_await engine::NextFrame();
    }
    if (dragLetter) engine::Destroy(dragLetter->gameObject());
    if (parentDock) parentDock->LetterDocked(this);
    engine::Log::Info("CaptureLetter() DONE {}", letterName);
}

}  // namespace grovekeep
