#pragma once
// The popups of the menu: the locked-level notice, the parental gate with its keypad, the
// welcome after a new install, and the stand-in dialogs for settings and About (their real
// dialogs come later). Each is a window that grows in, with a close button; the back key
// closes the newest one.

#include <memory>
#include <string>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace grovekeep {

class MyTweenButton;

engine::GameObject* LockedLevelPopupTemplate(engine::Transform* parent);
engine::GameObject* ParentalGatePopupTemplate(engine::Transform* parent);
engine::GameObject* WelcomePopupTemplate(engine::Transform* parent);
// The play/view dialog of a replayed level's first page: play again, view the finished
// cards, or go to the exam (PlayViewDialogButtonPressed; the close button and the back key
// count as play).
engine::GameObject* PlayViewDialogTemplate(engine::Transform* parent);
// A dialog titled by the text of `titleToken` with a close button ("<titleToken>Dialog").
engine::Template PlaceholderDialogTemplate(std::string titleToken);

// A pressable button with a picture (`sprite`, size in canvas units); the press animation
// shrinks it a little. Its MyTweenButton raises onClick.
MyTweenButton* IconButton(const char* name, engine::Transform* parent,
                          std::shared_ptr<engine::Sprite> sprite, float size);
// A rounded key showing `text` (already localized).
MyTweenButton* TextButton(const char* name, engine::Transform* parent, const std::string& text,
                          float width, float height, int fontSize);
// The sprite of the toast's rounded background.
std::shared_ptr<engine::Sprite> ToastBackgroundSprite();

}  // namespace grovekeep
