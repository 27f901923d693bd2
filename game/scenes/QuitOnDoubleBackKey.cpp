/*
 * A first press only records its real time in startTime. LateUpdate() waits until more than half a
 * second has passed, then clears it and shows the toast, while a press during that wait, or with
 * the toast still up, quits. OnDisable() drops both the handler and a pending press, so neither
 * outlives the enabled state.
 */
#include "game/scenes/QuitOnDoubleBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/localization/MyLang.h"
#include "game/scenes/NativeShowToast.h"

namespace grovekeep {

void QuitOnDoubleBackKey::OnEnable() {
    engine::Ref<QuitOnDoubleBackKey> self(this);
    handle_ = engine::BackKey::Register([self] {
        if (self) self->OnBackKey();
    });
}

void QuitOnDoubleBackKey::OnDisable() {
    handle_.Reset();
    startTime = -1;
}

void QuitOnDoubleBackKey::LateUpdate() {
    if (startTime < 0) return;
    if (engine::Time::realtimeSinceStartup() - startTime <= kDoublePressSeconds) return;
    startTime = -1;
    if (auto* toast = GetComponent<NativeShowToast>()) toast->ShowToast(MyLang::Get(kToastToken));
}

bool QuitOnDoubleBackKey::IsToastShowing() const {
    const auto* toast = GetComponent<NativeShowToast>();
    // The text is compared as well, so another message shown by the same toast component does not
    // count as the prompt.
    return toast && toast->isShowing() && toast->text() == MyLang::Get(kToastToken);
}

void QuitOnDoubleBackKey::OnBackKey() {
    // The toast tells the user to press again: a press while it is shown does what it says.
    if (startTime >= 0 || IsToastShowing()) {
        engine::Log::Info("QuitOnDoubleBackKey: second press, quitting");
        engine::Application::Quit();
        return;
    }
    startTime = engine::Time::realtimeSinceStartup();
}

}  // namespace grovekeep
