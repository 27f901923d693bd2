/*
 * Logs the showing and either answer as FBA events, and closes the popup found among the parents
 * after both answers. The rated flag is stored as soon as the dialog starts, so it holds even if
 * neither button is pressed.
 */
#include "game/gate/DislikeDialog.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/content/MyUtils.h"
#include "game/gate/AppInfo.h"
#include "game/gate/RateItNow.h"
#include "game/scenes/MyPopup.h"
#include "game/services/FBA.h"

namespace grovekeep {

void DislikeDialog::Start() {
    FBA::LogEvent(kEvent, "Action", "ShowDialog");
    RateItNow::SetIsAppRated(true);
}

void DislikeDialog::OnEmailClick() {
    FBA::LogEvent(kEvent, "Action", "OnEmailClick");
    engine::Application::OpenURL(AppInfo::SupportMailURL(":(" + AppInfo::LongAppNameStr() + "):"));
    CloseDialog();
}

void DislikeDialog::OnCancelClick() {
    FBA::LogEvent(kEvent, "Action", "CANCEL");
    CloseDialog();
}

void DislikeDialog::CloseDialog() {
    if (auto* popup = MyUtils::FindInParents<MyPopup>(gameObject())) popup->Close();
}

}  // namespace grovekeep
