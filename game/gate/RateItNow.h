#pragma once
// The rating dialog: sends the user to the store page to rate this edition (behind the
// gate by default) and keeps the stored "rated" flag, so the like-question is not asked
// again once the user rated, declined or asked not to be asked. With a LinkFallback on the
// same object it closes once the store page opened, or stays with the address to copy.

#include <string>

#include "engine/core/Behaviour.h"

namespace grovekeep {

class RateItNow : public engine::Behaviour {
public:
    static constexpr const char* kRatedKey = "rated";

    // "rated" above 0. The setter writes 1 or 0 and flushes, so a game killed right after
    // the answer does not ask again.
    static bool IsAppRated();
    static void SetIsAppRated(bool value);

    void OnMessage(std::string_view message) override;

    void OnRateClick();
    void OnDoNotAskAgainClicked();
    // Behind the gate when useParentalGate (then "rated" waits for the gate), else at once.
    void OpenURL(std::string url);

    // --- tuning ---
    bool useParentalGate = true;
    float closeDialogDelay = 0.4f;  // without a LinkFallback: seconds from the gate to closing

    // --- state ---
    bool isActive = false;  // a gate opened by this dialog is pending
};

}  // namespace grovekeep
