#pragma once
// Opens a link once the parental gate is passed. It answers only the gate it opened itself,
// and forgets the link once it is used or the gate is cancelled, so a later gate opened by
// someone else on the same chain of objects never reopens an old link.

#include <functional>
#include <string>

#include "game/gate/ParentalGateOpener.h"

namespace grovekeep {

class ParentalGateOpenURL : public ParentalGateOpener {
public:
    // Remembers the link and opens the gate.
    void OpenParentalGateURL(std::string url);
    void ParentalGateAccept() override;
    void ParentalGateCancel() override;

    engine::Template parentalGateTemplate;
    float openUrlDelay = 0.5f;
    std::string _url;
    // Told, on the main thread, whether a link opened after the gate could be opened.
    std::function<void(const std::string& url, bool opened)> onOpened;

private:
    engine::Ref<ParentalGate> gate_;  // the gate opened for _url
};

}  // namespace grovekeep
