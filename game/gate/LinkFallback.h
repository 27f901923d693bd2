#pragma once
// What a dialog that opens links does with their outcome: once the gate is passed it closes
// when the link says it opened (or, when the link says nothing, after `waitSeconds`: a browser
// that keeps its opener waiting); when nothing could open the link (no opener, the browser
// refused) it stays, with the address shown on `labelAddress` and put on the clipboard, so a
// grown-up can copy it. It hears the ParentalGateOpenURL on the same object by itself; links
// opened without the gate report through Result.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace grovekeep {

class LinkFallback : public engine::Behaviour {
public:
    void Start() override;
    // The gate was passed for a link: close when it opens.
    void CloseWhenOpened();
    // How opening `url` ended.
    void Result(const std::string& url, bool opened);
    // A new link is on its way: the old address goes.
    void HideAddress();

    float waitSeconds = 3.4f;                // from the gate to closing when the link says nothing
    engine::Ref<engine::Text> labelAddress;  // may be empty: the address is then only copied

private:
    void Close();
    bool closeWhenOpened_ = false;
};

}  // namespace grovekeep
