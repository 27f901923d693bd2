/*
 * Gives best-fit labels of equal design size a common cap, in two passes each LateUpdate: find the
 * smallest fit per design size, then hand it out.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>
#include <map>

#include "engine/ui/Text.h"

namespace engine {

void TextSizeGroup::Add(Text* text) {
    if (!text) return;
    for (const Member& m : members_)
        if (m.text.get() == text) return;
    members_.push_back({Ref<Text>(text), text->resizeTextMaxSize});
}

void TextSizeGroup::LateUpdate() {
    std::erase_if(members_, [](const Member& m) { return !m.text; });
    std::map<int, int> shared;  // design size -> the smallest fit among its members
    for (const Member& m : members_) {
        // Hidden or empty labels do not pull the size down, though they still receive the cap
        // below.
        if (!m.text->isActiveAndEnabled() || m.text->text().empty()) continue;
        const int fit = m.text->FittedFontSize();
        auto [it, added] = shared.emplace(m.designSize, fit);
        if (!added) it->second = std::min(it->second, fit);
    }
    for (const Member& m : members_) {
        auto it = shared.find(m.designSize);
        // A design size with no visible text gets 0, which lifts the cap.
        m.text->SetFontSizeCap(it == shared.end() ? 0 : it->second);
    }
}

}  // namespace engine
