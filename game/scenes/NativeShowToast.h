#pragma once
// A short message at the bottom of the screen: a dark rounded label over everything that
// stays for about two seconds and fades. (The phone build hands it to the system's toast.)

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Sprite;
class Text;
}  // namespace engine

namespace grovekeep {

class NativeShowToast : public engine::Behaviour {
public:
    static constexpr float kShownSeconds = 2.0f;  // a short toast
    static constexpr float kFadeSeconds = 0.3f;

    // Shows `toastString` now, replacing a toast still shown.
    void ShowToast(std::string toastString);
    // The text of the last toast.
    const std::string& text() const { return text_; }
    // A toast is on screen now.
    bool isShowing() const;

    // --- tuning ---
    std::shared_ptr<engine::Sprite> background;  // nullptr: a plain dark rectangle
    int fontSize = 44;                           // canvas units at 1080 lines
    float bottomMargin = 90;

private:
    void Build();
    engine::Routine Run();

    std::string text_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Text> label_;
};

}  // namespace grovekeep
