#pragma once
// The image-credit button: shown at rest on a card whose picture needs a credit; a tap
// shows the credit for a few seconds; the credit's link opens through the parental gate
// when asked to.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/CopyrightInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace grovekeep {

class WordCard;

class CopyrightButton : public engine::Behaviour {
public:
    static constexpr const char* kHideInvoke = "HideCopyrightInfo";

    // Remembers wc's credit when given; shows or hides the button (hiding hides the panel).
    void ShowHideCopyrightButton(const WordCard* wc, bool showHide);
    // Bound to the button: the credit text in the panel, hidden again after infoSeconds.
    void ShowCopyrightInfo();
    void HideCopyrightInfo();
    // Bound to the link in the panel.
    void OpenCopyrightURL();

    void Start() override;

    // --- tuning ---
    float infoSeconds = 4;
    bool useParentalGate = true;

    // --- wiring ---
    engine::Ref<engine::GameObject> copirightInfo;  // the panel
    engine::Ref<engine::Text> infoText;             // its label; found in the panel when not set
    engine::Ref<engine::Button> linkButton;         // in the panel: opens the credit's link

    // --- state ---
    CopyrightInfo imageCopyright;

private:
    engine::Subscription showSub_, linkSub_;
};

}  // namespace grovekeep
