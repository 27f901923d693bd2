/*
 * Builds popups from a template and hands them over already opened. The OpenPopup overloads fill
 * in missing arguments and end in the one that takes a page, which passes the registered main
 * canvas to CreatePopup. Since that last call is virtual, a subclass overriding only the page
 * version changes all three.
 */
#include "game/scenes/MyPopupOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/MainCanvas.h"

namespace grovekeep {

MyPopup* MyPopupOpener::CreatePopup(const engine::Template& popupTemplate, engine::Canvas* canvas,
                                    engine::Ref<engine::Component> myPage, std::string message,
                                    MyPopup::OnDialogClosed onDialogClosed) {
    if (canvas == nullptr || !popupTemplate) {
        engine::Log::Error("MyPopupOpener: no {} for the popup",
                           canvas == nullptr ? "canvas" : "template");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(popupTemplate, canvas->transform());
    if (go == nullptr) return nullptr;
    go->SetActive(true);
    // Scale 0 hides the popup until its animation grows it; otherwise it could flash at full size
    // first.
    go->transform()->SetLocalScale({0, 0, 0});
    auto* popup = go->GetComponent<MyPopup>();
    if (popup == nullptr) {
        engine::Log::Error("MyPopupOpener: the template '{}' has no MyPopup", go->name());
        // The instance is already in the scene, so it is removed here and not left as an invisible
        // leftover.
        engine::Destroy(go);
        return nullptr;
    }
    // Canvas and page must be set before Open, because Open places the background on this canvas.
    popup->canvas = engine::Ref<engine::Canvas>(canvas);
    popup->myPage = std::move(myPage);
    popup->Open(std::move(message), std::move(onDialogClosed));
    return popup;
}

engine::Canvas* MyPopupOpener::FindTaggedMainCanvas() {
    // Tagged objects without a Canvas component are passed over, so the error appears only when
    // none of them has one.
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(MainCanvas::kTag))
        if (auto* c = go->GetComponent<engine::Canvas>()) return c;
    engine::Log::Error("Main Canvas tag not found!");
    return nullptr;
}

void MyPopupOpener::Start() {
    MainCanvas::GetCanvas();
}

MyPopup* MyPopupOpener::OpenPopup() {
    return OpenPopup(nullptr, "", nullptr);
}

MyPopup* MyPopupOpener::OpenPopup(std::string message, MyPopup::OnDialogClosed onDialogClosed) {
    return OpenPopup(nullptr, std::move(message), std::move(onDialogClosed));
}

MyPopup* MyPopupOpener::OpenPopup(engine::Ref<engine::Component> myPage, std::string message,
                                  MyPopup::OnDialogClosed onDialogClosed) {
    return CreatePopup(popupTemplate, MainCanvas::GetCanvas(), std::move(myPage),
                       std::move(message), std::move(onDialogClosed));
}

}  // namespace grovekeep
