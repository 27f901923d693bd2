#pragma once
// The feedback dialog for a user who does not like the game: a mail link to support (never
// behind the gate) and a cancel. Showing it counts as an answer: "rated" becomes 1.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class DislikeDialog : public engine::Behaviour {
public:
    static constexpr const char* kEvent = "DISLIKE";

    void Start() override;
    void OnEmailClick();
    void OnCancelClick();

private:
    void CloseDialog();
};

}  // namespace grovekeep
