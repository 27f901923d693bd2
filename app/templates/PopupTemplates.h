#pragma once
// The popups of the menu and the play scene: the locked-level notice, the parental gate with
// its keypad, the welcome after a new install, the play/view dialog; and the kit every
// dialog is made of (see DialogTemplates.h): a window that grows in, with a close button,
// the back key closing the newest one, and labels and keys whose texts follow the
// interface language.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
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

// A popup's window `size` canvas units large: its frame, the grow-in animation, its sounds
// and the back key closing it. Content goes under the returned root.
engine::GameObject* PopupWindow(const char* name, engine::Transform* parent, engine::Vector2 size);
// The round close button in the window's top-right corner.
MyTweenButton* CloseButton(engine::GameObject* window, std::function<void()> onClose);
// Closes the window's popup (nothing once it is gone).
std::function<void()> PopupCloser(engine::GameObject* window);
// A centred label showing `text` as it stands (set by code, e.g. the version line).
engine::Text* PopupLabel(const char* name, engine::Transform* parent, const std::string& text,
                         int fontSize, engine::Color colour, engine::Vector2 size,
                         engine::Vector2 at);
// A centred label showing the interface-language text of `token` (LocalizeText).
engine::Text* LocalizedLabel(const char* name, engine::Transform* parent, const std::string& token,
                             int fontSize, engine::Color colour, engine::Vector2 size,
                             engine::Vector2 at);
// A key whose caption is the interface-language text of `token`.
MyTweenButton* LocalizedTextButton(const char* name, engine::Transform* parent,
                                   const std::string& token, float width, float height,
                                   int fontSize);
// A picture kept in proportion that takes no taps.
engine::Image* PopupPicture(const char* name, engine::Transform* parent,
                            std::shared_ptr<engine::Sprite> sprite, engine::Vector2 size,
                            engine::Vector2 at);
struct PopupColours {
    engine::Color text, title, keyText;
};
const PopupColours& PopupTextColours();

// A pressable button with a picture (`sprite`, size in canvas units); the press animation
// shrinks it a little. Its MyTweenButton raises onClick.
MyTweenButton* IconButton(const char* name, engine::Transform* parent,
                          std::shared_ptr<engine::Sprite> sprite, float size);
// A rounded key showing `text` as it stands (digits).
MyTweenButton* TextButton(const char* name, engine::Transform* parent, const std::string& text,
                          float width, float height, int fontSize);
// The sprite of the toast's rounded background.
std::shared_ptr<engine::Sprite> ToastBackgroundSprite();

}  // namespace grovekeep
