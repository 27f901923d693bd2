#include "game/content/MyUtils.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "game/content/DictionaryReader.h"

namespace grovekeep {

namespace {

struct State {
  std::optional<std::unordered_map<std::string, float>> imageAspectTable;
};

State& Raw() {
  static State state = [] {
    engine::ProcessState::Register("MyUtils.ImageAspects", [] { Raw() = State{}; });
    return State{};
  }();
  return state;
}

// The table, read from its resource the first time; a missing table stays empty.
const std::unordered_map<std::string, float>& AspectTable() {
  State& s = Raw();
  if (!s.imageAspectTable) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(MyUtils::ImageAspects::kTableResourceName);
    if (asset) {
      s.imageAspectTable = DictionaryReader(asset.get()).ReadDictionaryFloat();
      engine::Log::Info("* Loaded imageAspectTable. Count:{}", s.imageAspectTable->size());
    } else {
      s.imageAspectTable.emplace();
      engine::Log::Error("* ERROR: Can't load imageAspectTable: {}", MyUtils::ImageAspects::kTableResourceName);
    }
  }
  return *s.imageAspectTable;
}

}  // namespace

float MyUtils::ImageAspects::Get(std::string_view imageName) {
  const auto& table = AspectTable();
  if (const auto it = table.find(std::string(imageName)); it != table.end()) return it->second;
  engine::Log::Warning("ERROR: Can't find aspect for: {}", imageName);
  return 1.0f;
}

bool MyUtils::IsTimeoutReached(float& startTime, float TimeoutSecs) {
  const float now = engine::Time::realtimeSinceStartup();
  if (now - startTime > TimeoutSecs) {
    startTime = now;
    return true;
  }
  return false;
}

int MyUtils::MS(float startTime) {
  return RoundToMs(static_cast<double>(engine::Time::realtimeSinceStartup()) - startTime);
}

int MyUtils::RoundToMs(double seconds) {
  // Halves go to the even neighbour, as the log readers expect.
  return static_cast<int>(std::nearbyint(seconds * 1000.0));
}

bool MyUtils::IsScreenResolutionChanged(engine::Vector2& savedResolution) {
  const engine::Vector2 current(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  if (savedResolution == current) return false;
  savedResolution = current;
  return true;
}

void MyUtils::DestroyAllChilds(engine::GameObject* o) {
  if (o != nullptr) DestroyAllChilds(o->transform());
}

void MyUtils::DestroyAllChilds(engine::Transform* o) {
  if (o == nullptr) return;
  for (int i = o->childCount() - 1; i >= 0; --i) engine::Destroy(o->GetChild(i)->gameObject());
}

void MyUtils::SetActiveObj(engine::Component* comp, bool mEnable) {
  if (comp != nullptr) comp->gameObject()->SetActive(mEnable);
}

}  // namespace grovekeep
