#pragma once
// The cat that meows: on pointer down it plays a random meow from the "Meow" folder on the
// shared sound source (never the same clip twice in a row when there are two or more),
// its animation ("Pressed" flag while the meow lasts, "Meow" trigger), and raises onClick
// pressEventDelay later.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace grovekeep {

class CatMeow : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
public:
    static constexpr const char* kMeowFolder = "Meow";
    static constexpr const char* kInvokeOnClickAction = "InvokeOnClickAction";
    static constexpr const char* kUnpress = "Unpress";
    // Seconds "Pressed" stays when no meow plays.
    static constexpr float kSilentPressSeconds = 0.3f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Clears the "Pressed" flag.
    void Unpress();
    engine::Event<>& onClick() { return onClick_; }
    // Index of the last meow played, -1 before the first.
    int lastMeow() const { return lastMeow_; }

    float pressEventDelay = 0.1f;
    std::vector<std::shared_ptr<engine::AudioClip>> meowSounds;

private:
    int NextMeow();

    engine::Event<> onClick_;
    engine::Ref<engine::Animator> animator_;
    int lastMeow_ = -1;
};

}  // namespace grovekeep
