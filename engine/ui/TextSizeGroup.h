#pragma once
// Texts that read as one set (the captions of a dialog's keys) share one font size: each
// best-fit member is drawn at the smallest size at which any member of its own design size
// (its resizeTextMaxSize when it joined) fits, so a long caption does not stand out smaller
// than its neighbours. Members of another design size (a bigger main key) keep theirs. The
// shared size is settled each LateUpdate, before the frame is drawn.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;

class TextSizeGroup : public Behaviour {
public:
    // Adds a best-fit text (once).
    void Add(Text* text);
    void LateUpdate() override;

private:
    struct Member {
        Ref<Text> text;
        int designSize = 0;
    };
    std::vector<Member> members_;
};

}  // namespace engine
