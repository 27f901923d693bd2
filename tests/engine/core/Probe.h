#pragma once
// Probe: a behaviour that writes every lifecycle call it gets into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
public:
    Probe(std::shared_ptr<Journal> journal, std::string tag)
        : journal_(std::move(journal)), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnMessage(std::string_view m) override { Note("Message:" + std::string(m)); }
    void OnTransformParentChanged() override { Note("ParentChanged"); }

    void Note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    std::function<void()> onUpdate;

private:
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

// Only the entries of the journal that start with prefix ("a." etc.), prefix removed.
inline std::vector<std::string> Only(const Journal& j, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : j)
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
}

}  // namespace engine::testing
