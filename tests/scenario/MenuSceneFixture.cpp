/*
 * Runs the real scenes without a window and plays them through simulated input. SetUp installs a
 * headless renderer and registers the scenes; a test then writes its prefs and loads a scene, in
 * that order, so that the scene starts from those values. Taps find their target by object or
 * path, turn it into a screen point through the main camera, and step some frames so the effect
 * can be seen on return. The state lives in the engine's global systems, not in the fixture.
 */
#include "tests/scenario/MenuSceneFixture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/scenes/MyLevelScene.h"
#include "game/scenes/MyMenuLevel.h"

namespace grovekeep::testing {

void MenuSceneTest::SetUp() {
    EngineTest::SetUp();
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(kScreenWidth, kScreenHeight));
    engine::AudioClip::RegisterLoader();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(11);
    engine::Application::SetSystemLanguageOverride("Russian");
    RegisterScenes(CommandLineOptions{});
}

void MenuSceneTest::WritePrefs(const std::vector<std::pair<std::string, int>>& ints,
                               bool newInstall) {
    nlohmann::json prefs = {{"version", 1}, {"floats", nlohmann::json::object()}};
    prefs["ints"] = nlohmann::json::object();
    // If a key is given twice, the last value wins.
    for (const auto& [key, value] : ints) prefs["ints"][key] = value;
    prefs["strings"] = nlohmann::json::object();
    if (!newInstall) prefs["strings"]["AppVersionList"] = "10";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // SetPath has it read.
    std::ofstream(prefsPath()) << prefs.dump(2);
    engine::PlayerPrefs::SetPath(prefsPath());  // read afresh
}

void MenuSceneTest::StartMenu() {
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPendingLoad();
    StepSeconds(1);  // the title has dropped in, the buttons show their progress
}

std::vector<MyMenuLevel*> MenuSceneTest::Levels() const {
    auto levels = engine::FindObjectsOfType<MyMenuLevel>();
    // Sorted so that an index follows the level number, whatever order the search returns.
    std::sort(levels.begin(), levels.end(),
              [](auto* a, auto* b) { return a->LevelNumber < b->LevelNumber; });
    return levels;
}

MyLevelScene* MenuSceneTest::Menu() const {
    return engine::FindObjectOfType<MyLevelScene>();
}

engine::Vector2 MenuSceneTest::CentreOf(const engine::GameObject* go) const {
    auto* camera = engine::GameObject::FindWithTag("MainCamera");
    // The object is dereferenced here, so it must not be null; Tap checks that before calling.
    return MenuAutoplay::CentreOnScreen(camera ? camera->GetComponent<engine::Camera>() : nullptr,
                                        *go->rectTransform());
}

void MenuSceneTest::Tap(const engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    engine::InputSimulator::Tap(-1, CentreOf(go));
    StepFrames(4);
}

engine::GameObject* MenuSceneTest::Named(const std::string& path) {
    // For "Canvas/Panel/Play" this is "Canvas", and "Panel/Play" is then looked up below it.
    // Without a slash it is the whole path.
    const std::string first = path.substr(0, path.find('/'));
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
        // The first name may match at any depth. Objects being destroyed are skipped, and if one
        // match lacks the rest of the path the search goes on to the next.
        if (t->gameObject()->name() != first || t->gameObject()->IsDestroying()) continue;
        if (first.size() == path.size()) return t->gameObject();
        if (engine::Transform* found = t->Find(path.substr(first.size() + 1)))
            return found->gameObject();
    }
    return nullptr;
}

void MenuSceneTest::Tap(const std::string& path) {
    Tap(Named(path));
}

void MenuSceneTest::Swipe(float fraction) {
    const float y = kScreenHeight * 0.5f;
    // The start depends on the direction, to leave room for the drag: -0.5 runs from 0.8 to 0.3 of
    // the width, and 0.5 from 0.2 to 0.7. Beyond 0.8 either way it would end off the screen.
    const float from = kScreenWidth * (fraction < 0 ? 0.8f : 0.2f);
    engine::InputSimulator::Drag(-1, {from, y}, {from + fraction * kScreenWidth, y}, 0.3f, 10);
    StepSeconds(0.5f);
}

void MenuSceneTest::PressBack() {
    engine::InputSimulator::PressBack();
    StepFrames(2);
}

std::string MenuSceneTest::ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

}  // namespace grovekeep::testing
