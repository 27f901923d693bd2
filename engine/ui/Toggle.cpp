/*
 * Holds on/off state and keeps grouped toggles exclusive. Clicks and both setters end in
 * Toggle::Set, which may refuse to go off; otherwise it updates the graphic, has the group turn
 * the others off and raises the event last. The group turns toggles off through the same setters,
 * with allowSwitchOff set meanwhile so that its own rule does not stop it.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group();
    // The last toggle on in a group that forbids none stays on.
    if (!value && isOn_ && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        auto on = g->ActiveToggles();
        if (on.size() == 1 && on.front() == this) return;
    }
    if (isOn_ == value) return;
    // Stored before anything is notified, so handlers and the group's search already see the new
    // value.
    isOn_ = value;
    ShowGraphic();
    if (value && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Raise(value);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins over those already on, and they go off without
        // callbacks.
        if (isOn_) group->NotifyToggleOn(this, false);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    // Walks a copy, because a callback may change the group's list and invalidate its iterators.
    for (const auto& ref : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = ref.get())
            sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& r) { return r.get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle is gone are swept out too.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;  // let the others go off
    for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = ref.get();
        // Set calls this method only for true, so turning the others off does not recurse.
        if (!t || t == toggle || !t->isOn()) continue;
        sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

}  // namespace engine
