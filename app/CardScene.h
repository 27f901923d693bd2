#pragma once
// The card scene: one study card full-window, playable with mouse or touch. The frosted
// picture fills the screen, the dock sits at the bottom, the letters burst out into the
// play area; the back key quits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace grovekeep {

struct CommandLineOptions;
class DockLetterController;
class WordCard;
class WordCardInfo;
class WordCardList;
class WordCardPlayer;
class WordCardView;
class Autoplay;

struct CardSceneOptions {
    std::string resName = "hedgehog";          // the card, by resource name
    std::shared_ptr<const WordCardInfo> info;  // a card of one's own instead (tests)
    std::optional<std::string> uiLanguage;     // "ru" or "uk": for this run only
    std::optional<bool> phonics;               // stored setting, as the settings dialog does
    std::optional<bool> series;                // stored setting
    bool autoplay = false;                     // an automated child plays the card
    bool debugPositions = false;               // log screen positions of letters and slots
};

// What tests and tools reach in a built card scene.
struct CardSceneHandles {
    engine::Ref<WordCardPlayer> player;
    engine::Ref<DockLetterController> dock;
    engine::Ref<WordCardView> view;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Autoplay> autoplay;
    std::shared_ptr<WordCardList> list;
    std::shared_ptr<WordCard> card;
};

// The scene's name for SceneManager.
inline constexpr const char* kCardSceneName = "Card";

// Applies the language and settings options (call before the scene is built).
void ApplyCardSceneSettings(const CardSceneOptions& options);
// Builds the card scene into `scene`; nullopt (after an error log) when the card is unknown.
std::optional<CardSceneHandles> BuildCardScene(engine::Scene& scene,
                                               const CardSceneOptions& options);
// Registers the card scene (after the build's scenes) for the --card options, applying the
// language and settings options first; false (after an error log) for an unknown card.
bool RegisterCardScene(const CommandLineOptions& options);
// The description of the card `resName` in the current learning language's levels, with its
// level index; nullptr when no level holds it.
std::shared_ptr<const WordCardInfo> FindCardInfo(const std::string& resName, int& level);

}  // namespace grovekeep
