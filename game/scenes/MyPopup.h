#pragma once
// A popup: a window on the scene's main canvas that grows in over a dimmed background and,
// on closing, shrinks away and then tells its opener through the closing callback. While a
// popup is open the page strips under it take no drags: they ask OpenCount() (the count of
// popups open now, so closing one of two keeps the drags blocked under the other).
//
//   Open(message, onDialogClosed):   background fades in (0.4 s), open sound, then the
//                                    popup's text spoken (voiceRes); counted open
//   Close() / Close(onDialogClosed): "Close" animation, close sound, background fades out
//                                    (0.2 s) and no longer counts; 0.5 s later the callback
//                                    runs once, then popup and background are destroyed
// A second Open while open only takes the new message and callback; a second Close while
// closing is ignored (the callback runs once). The template carries an Animator with the
// states "Open" (grows the popup) and "Close".

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class AudioSource;
class Canvas;
class Component;
class GameObject;
class Image;
}  // namespace engine

namespace grovekeep {

class MyPopup : public engine::Behaviour {
public:
    using OnDialogClosed = std::function<void(MyPopup&)>;

    // Seconds of the background fades and of the close before the callback.
    static constexpr float kBackgroundFadeIn = 0.4f;
    static constexpr float kBackgroundFadeOut = 0.2f;
    static constexpr float kCloseDelay = 0.5f;

    // Stores message and callback, adds the dimming background behind the popup and plays
    // the open sound.
    void Open(std::string message, OnDialogClosed onDialogClosed);
    // Closes with the stored callback.
    void Close();
    // Closes with `onDialogClosed` instead of the stored callback.
    void Close(OnDialogClosed onDialogClosed);

    // Open and not yet closing.
    bool isOpen() const { return open_; }
    // Close was called (the popup goes away 0.5 s later).
    bool isClosing() const { return closing_; }

    // Popups open now (opened, not closing), on every canvas or on `canvas` only.
    static int OpenCount();
    static int OpenCount(const engine::Canvas* canvas);

    void OnDestroy() override;

    // --- tuning ---
    engine::Color backgroundColor{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.6f};
    std::shared_ptr<engine::AudioClip> openSound;
    std::shared_ptr<engine::AudioClip> closeSound;
    // The popup's text said aloud for a child who cannot read it yet: "Sounds/" (Russian
    // interface; "Sounds-UK/" for Ukrainian) + voiceRes, played when the open sound ends and
    // stopped when the popup closes or another popup begins to speak. "" for a popup that
    // is not spoken. A missing clip is
    // logged once per process; the popup works on without it.
    std::string voiceRes;

    // The popup's own close button: shown only while no popup opened later is open over
    // it, so that two close buttons never sit side by side (the template sets it).
    engine::Ref<engine::GameObject> closeButton;

    // --- wiring (set by the opener) ---
    engine::Ref<engine::Canvas> canvas;     // holds the popup and its background
    engine::Ref<engine::Component> myPage;  // the page that opened the popup, if any

    // --- state ---
    std::string message;                           // for the popup's message label
    engine::Ref<engine::GameObject> m_background;  // the dimming background while shown
    OnDialogClosed onDialogClosed;

private:
    void AddBackground();
    void SetCounted(bool counted);
    engine::Routine CloseAfterDelay(OnDialogClosed callback);
    engine::Routine SpeakAfterOpenSound();

    bool open_ = false;
    bool closing_ = false;
    bool counted_ = false;
    engine::Ref<engine::AudioSource> voice_;  // the spoken text while it plays
};

}  // namespace grovekeep
