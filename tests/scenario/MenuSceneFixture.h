#pragma once
// Drives the level menu headless through real pointer events and the back key, from a
// prepared preferences file, with the game's scenes registered as the program does.

#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "tests/support/EngineTest.h"

namespace engine {
class GameObject;
}

namespace grovekeep {
class MyLevelScene;
class MyMenuLevel;
}  // namespace grovekeep

namespace grovekeep::testing {

class MenuSceneTest : public engine::testing::EngineTest {
protected:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;

    void SetUp() override;

    // Writes the preferences file: `ints` over a run history that is not a new install
    // (unless `newInstall`).
    void WritePrefs(const std::vector<std::pair<std::string, int>>& ints, bool newInstall = false);
    // Loads the menu as the program starts it and runs until it has settled.
    void StartMenu();

    // The level buttons, by level.
    std::vector<MyMenuLevel*> Levels() const;
    MyLevelScene* Menu() const;
    // The screen point at the centre of an object's rectangle.
    engine::Vector2 CentreOf(const engine::GameObject* go) const;
    // A tap at an object's centre, then the frames that handle it.
    void Tap(const engine::GameObject* go);
    void Tap(const std::string& path);
    // The first active object at `path` ("Popup/OK": an object "Popup" anywhere, its child
    // "OK"), or nullptr.
    static engine::GameObject* Named(const std::string& path);
    // A horizontal swipe over the middle of the screen (`fraction` of its width; negative:
    // the finger moves left).
    void Swipe(float fraction);
    void PressBack();
    // Name of the active scene.
    static std::string ActiveScene();

    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !pred(); ++i) StepFrames(1);
        return pred();
    }
};

}  // namespace grovekeep::testing
