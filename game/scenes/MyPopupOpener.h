#pragma once
// Creates popups from a template on the scene's main canvas and opens them.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/scenes/MyPopup.h"

namespace engine {
class Canvas;
class Component;
}  // namespace engine

namespace grovekeep {

class MyPopupOpener : public engine::Behaviour {
public:
    // Builds `popupTemplate` under `canvas` (its own local layout kept), active at scale 0
    // (its "Open" animation grows it), gives its MyPopup the canvas and page and opens it.
    // The popup, or nullptr (after an error log) without a canvas or a MyPopup.
    static MyPopup* CreatePopup(const engine::Template& popupTemplate, engine::Canvas* canvas,
                                engine::Ref<engine::Component> myPage, std::string message,
                                MyPopup::OnDialogClosed onDialogClosed);
    // The canvas of the first object tagged "Main Canvas"; nullptr after the error
    // "Main Canvas tag not found!" when there is none.
    static engine::Canvas* FindTaggedMainCanvas();

    // Logs "MainCanvas.GetCanvas() == null" when no main canvas is registered.
    void Start() override;

    // A popup from the template on the main canvas: no page, no message, no callback.
    virtual MyPopup* OpenPopup();
    virtual MyPopup* OpenPopup(std::string message, MyPopup::OnDialogClosed onDialogClosed);
    virtual MyPopup* OpenPopup(engine::Ref<engine::Component> myPage, std::string message,
                               MyPopup::OnDialogClosed onDialogClosed);

    engine::Template popupTemplate;
};

}  // namespace grovekeep
