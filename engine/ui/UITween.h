#pragma once
// A two-way animation of a rectangle, as the UI extension controls offer it: the intro
// ("open") eases from the closed pose to the open pose, the exit ("close") eases back. Each
// pose is a local scale and, when animatePosition is set, an anchored position. Toggle
// plays the intro when closed and the exit when open; a toggle during an animation turns it
// around from where it stands. Runs on the engine's tweens (scaled time). onIntroEnd and onExitEnd
// are raised when each one ends.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class UITween : public Behaviour {
public:
    // Plays the intro when closed (or closing), the exit when open (or opening).
    void Toggle();
    void PlayIntro();
    void PlayExit();
    // Open: the intro was played last (running or finished).
    bool isOpen() const { return open_; }
    bool isAnimating() const { return animating_; }
    // Jumps to a pose without animation or callbacks.
    void SetOpenNow(bool open);

    Event<> onIntroEnd;
    Event<> onExitEnd;

    // --- tuning ---
    Vector3 closedScale{1, 1, 1};
    Vector3 openScale{1, 1, 1};
    bool animatePosition = false;
    Vector2 closedPosition{0, 0};
    Vector2 openPosition{0, 0};
    float introDuration = 0.15f;  // seconds
    float exitDuration = 0.15f;
    Ease introEase = Ease::OutQuad;
    Ease exitEase = Ease::OutQuad;

private:
    void Begin(bool open);
    void Apply(float openness);

    bool open_ = false;
    bool animating_ = false;
    float openness_ = 0;  // 0 closed pose, 1 open pose
    Tween tween_;
};

}  // namespace engine
