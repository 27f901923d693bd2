#include "game/scenes/MyPopup.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/content/MyUtils.h"
#include "game/localization/MyLang.h"

namespace grovekeep {

namespace {

struct State {
    std::vector<engine::Ref<MyPopup>> open;     // popups counted open, in opening order
    std::set<std::string> missingVoices;        // voice clips already reported missing
    engine::Ref<engine::AudioSource> speaking;  // the popup voice playing now, if any
};

State& Raw() {
    static State state = State{};
    return state;
}

// The text is said in the language it is shown in: "Sounds/" for Russian, else the "-UK" style
// twin of the interface language ("Sounds-UK/"; "Sounds-EN/" where a pack has one).
std::string VoiceFolder() {
    const LangCode ui = MyLang::CurrentLanguage();
    if (ui == LangCode::RU) return "Sounds/";
    return "Sounds-" + std::string(LangCodeName(ui)) + "/";
}

const engine::ProcessStateEntry kReset{"MyPopup", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

int MyPopup::OpenCount() {
    return OpenCount(nullptr);
}

int MyPopup::OpenCount(const engine::Canvas* onCanvas) {
    int n = 0;
    // A reference whose popup is gone tests false and is skipped, so stale entries don't raise the
    // count.
    for (const auto& p : Raw().open)
        if (p && (onCanvas == nullptr || p->canvas.get() == onCanvas)) ++n;
    return n;
}

void MyPopup::SetCounted(bool counted) {
    if (counted == counted_) return;
    counted_ = counted;
    auto& open = Raw().open;
    std::erase_if(open, [this](const engine::Ref<MyPopup>& p) { return !p || p.get() == this; });
    if (counted) open.emplace_back(this);
    // Only the newest open popup shows its close button; the others come back as it goes.
    for (size_t i = 0; i < open.size(); ++i)
        if (engine::GameObject* close = open[i]->closeButton.get())
            close->SetActive(i + 1 == open.size());
}

void MyPopup::Open(std::string newMessage, OnDialogClosed callback) {
    message = std::move(newMessage);
    onDialogClosed = std::move(callback);
    if (open_) return;  // already shown: one background, counted once
    if (closing_) {
        engine::Log::Warning("MyPopup.Open: {} is closing", gameObject()->name());
        return;
    }
    open_ = true;
    AddBackground();
    SetCounted(true);
    MyUtils::PlayClip(openSound, false);
    if (!voiceRes.empty() && gameObject()->activeInHierarchy()) StartRoutine(SpeakAfterOpenSound());
}

engine::Routine MyPopup::SpeakAfterOpenSound() {
    const std::string path = VoiceFolder() + voiceRes;
    if (openSound) co_await engine::Seconds(openSound->length());
    if (!open_) co_return;  // closed before it could be said
    if (!engine::Resources::Exists<engine::AudioClip>(path)) {
        if (Raw().missingVoices.insert(path).second)
            engine::Log::Warning("MyPopup: {} is not spoken, no clip {}", gameObject()->name(),
                                 path);
        co_return;
    }
    engine::Log::Info("MyPopup: {} speaks {}", gameObject()->name(), path);
    // One popup talks at a time: a popup opened over another speaks over its silence.
    if (Raw().speaking) Raw().speaking->Stop();
    voice_ = MyUtils::PlayClip(engine::Resources::Load<engine::AudioClip>(path), 1.0f, 1.0f, false);
    Raw().speaking = voice_;
}

void MyPopup::AddBackground() {
    auto texture = engine::Texture::Solid(1, 1, backgroundColor);
    auto sprite = engine::Sprite::Create(texture);
    auto* bg = engine::GameObject::Create<engine::RectTransform>("PopupBackground");
    auto* image = bg->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    // The dimming opacity sits in the texture and the image tint only fades from 0 to 1, so with
    // the default colour the background ends at 0.6 × 1 = 0.6.
    image->SetColor({1, 1, 1, 0});
    engine::DOFade(image, 1, kBackgroundFadeIn);

    // An opener normally sets the canvas beforehand; otherwise an object named "Canvas" is looked
    // up.
    if (!canvas) {
        if (auto* named = engine::GameObject::Find("Canvas"))
            canvas = engine::Ref<engine::Canvas>(named->GetComponent<engine::Canvas>());
    }
    auto* rt = bg->rectTransform();
    if (canvas) {
        rt->SetParent(canvas->transform(), false);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        // Directly behind the popup: the popup's place, which pushes the popup one up.
        if (transform()->parent() == canvas->transform())
            rt->SetSiblingIndex(transform()->GetSiblingIndex());
    } else {
        engine::Log::Error("MyPopup.Open: {} has no canvas for its background",
                           gameObject()->name());
    }
    m_background = engine::Ref<engine::GameObject>(bg);
}

void MyPopup::Close() {
    Close(onDialogClosed);
}

void MyPopup::Close(OnDialogClosed callback) {
    if (closing_) {
        engine::Log::Warning("MyPopup.Close: {} is already closing", gameObject()->name());
        return;
    }
    closing_ = true;
    open_ = false;
    if (auto* animator = GetComponent<engine::Animator>(); animator && animator->IsInState("Open"))
        animator->Play("Close");
    MyUtils::PlayClip(closeSound, false);
    if (voice_) voice_->Stop();  // the child has answered: no talking on over the next screen
    if (m_background) {
        if (auto* image = m_background->GetComponent<engine::Image>()) {
            engine::DOFade(image, 0, kBackgroundFadeOut);
            image->SetRaycastTarget(false);  // drags pass again from now on
        }
    }
    SetCounted(false);
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(CloseAfterDelay(std::move(callback)));
    } else {
        // An inactive popup runs no routines: it goes at once, the callback first.
        if (callback) callback(*this);
        if (m_background) engine::Destroy(m_background.get());
        engine::Destroy(gameObject());
    }
}

engine::Routine MyPopup::CloseAfterDelay(OnDialogClosed callback) {
    // The 0.5 s wait outlasts the 0.2 s background fade, so the background is already invisible
    // when it is destroyed.
    co_await engine::Seconds(kCloseDelay);
    if (callback) callback(*this);
    if (m_background) engine::Destroy(m_background.get());
    engine::Destroy(gameObject());
}

// Covers a popup destroyed without Close, for example with its scene: it must not stay counted or
// leave its background behind.
void MyPopup::OnDestroy() {
    SetCounted(false);
    if (m_background && !m_background->IsDestroying()) engine::Destroy(m_background.get());
}

}  // namespace grovekeep
