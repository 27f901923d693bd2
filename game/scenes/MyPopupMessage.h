#pragma once
// Shows its popup's message on the text label of its object when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace grovekeep {

class MyPopup;

class MyPopupMessage : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<MyPopup> myPopup;  // if not set, the first MyPopup among the parents
};

}  // namespace grovekeep
