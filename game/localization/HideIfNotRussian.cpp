/*
 * Deactivates its object for Ukrainian, the one other language UI_Language() can return.
 */
#include "game/localization/HideIfNotRussian.h"

#include "engine/core/GameObject.h"
#include "game/localization/MyLang.h"

namespace grovekeep {

void HideIfNotRussian::Start() {
    if (MyLang::UI_Language() != LangCode::RU) gameObject()->SetActive(false);
}

}  // namespace grovekeep
