/*
 * Checks the MyUtils helpers that walk or change the object tree: finding a component upwards,
 * clearing children, removing components, switching objects and cameras, and reading the nearest
 * canvas. Each test builds a small tree by hand and also covers the case where the object or
 * component sought is missing. Destruction takes effect at the end of a frame, so tests that
 * remove something step one frame before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

// Two empty component types, so that a lookup by type can be seen to find one and pass over the
// other.
struct Marker : engine::Behaviour {};
struct Other : engine::Behaviour {};

class MyUtilsHierarchyTest : public testing::GameCoreTest {};

TEST_F(MyUtilsHierarchyTest, FindInParentsLooksAtTheObjectThenUp) {
    auto* root = engine::GameObject::Create("root");
    auto* middle = engine::GameObject::Create("middle", root->transform());
    auto* leaf = engine::GameObject::Create("leaf", middle->transform());
    auto* marker = root->AddComponent<Marker>();
    EXPECT_EQ(MyUtils::FindInParents<Marker>(leaf), marker);
    EXPECT_EQ(MyUtils::FindInParents<Marker>(root), marker);
    // With markers on both root and middle, the search from leaf must stop at the closer one.
    auto* near = middle->AddComponent<Marker>();
    EXPECT_EQ(MyUtils::FindInParents<Marker>(leaf), near);
    EXPECT_EQ(MyUtils::FindInParents<Other>(leaf), nullptr);
    EXPECT_EQ(MyUtils::FindInParents<Marker>(nullptr), nullptr);
}

TEST_F(MyUtilsHierarchyTest, DestroyAllChildsKeepsTheParent) {
    auto* parent = engine::GameObject::Create("parent");
    // A Ref turns false once its object is destroyed, so it can be tested after the frame; a raw
    // pointer would dangle there.
    engine::Ref<engine::GameObject> a = engine::GameObject::Create("a", parent->transform());
    engine::Ref<engine::GameObject> b = engine::GameObject::Create("b", parent->transform());
    engine::GameObject::Create("grandchild", b->transform());
    MyUtils::DestroyAllChilds(parent);
    EXPECT_TRUE(a);  // deferred to the end of the frame
    StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // The cast gives the null a pointer type for the call; a null parent is accepted and nothing
    // happens.
    MyUtils::DestroyAllChilds(static_cast<engine::GameObject*>(nullptr));
}

TEST_F(MyUtilsHierarchyTest, RemoveComponentsAndSetActiveObj) {
    auto* go = engine::GameObject::Create("go");
    go->AddComponent<Marker>();
    // Two markers on one object show that removal takes all of the type, not just the first found.
    go->AddComponent<Marker>();
    auto* other = go->AddComponent<Other>();
    MyUtils::RemoveComponents<Marker>(go);
    StepFrames(1);
    EXPECT_TRUE(go->GetComponents<Marker>().empty());
    EXPECT_EQ(go->GetComponent<Other>(), other);

    // The call is given a component but switches the game object that owns it.
    MyUtils::SetActiveObj(other, false);
    EXPECT_FALSE(go->activeSelf());
    MyUtils::SetActiveObj(other, true);
    EXPECT_TRUE(go->activeSelf());
    MyUtils::SetActiveObj(nullptr, false);
}

TEST_F(MyUtilsHierarchyTest, NearestCanvasGivesScaleAndRect) {
    auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetScaleFactor(2.0f);
    // Applies the new scale factor to the canvas at once, without stepping a frame.
    engine::Canvas::ForceUpdateCanvases();
    auto* child =
        engine::GameObject::Create<engine::RectTransform>("child", canvasObject->transform());
    EXPECT_FLOAT_EQ(MyUtils::GetParentCanvasScaleFactor(child), 2.0f);
    const engine::Rect rect = MyUtils::GetParentCanvasRect(child);
    // The rect is in canvas units, so the scale divides the screen size: at scale 2, a screen 640
    // pixels wide would give 320.
    EXPECT_FLOAT_EQ(rect.width, engine::Screen::width() / 2.0f);
    EXPECT_FLOAT_EQ(rect.height, engine::Screen::height() / 2.0f);

    // With no canvas above it, an object gets the neutral scale 1 and a rect of zero width, so
    // callers can multiply by the scale without a check.
    auto* loose = engine::GameObject::Create("loose");
    EXPECT_FLOAT_EQ(MyUtils::GetParentCanvasScaleFactor(loose), 1.0f);
    EXPECT_EQ(MyUtils::GetParentCanvasRect(loose).width, 0.0f);
    EXPECT_FLOAT_EQ(MyUtils::GetParentCanvasScaleFactor(nullptr), 1.0f);
}

TEST_F(MyUtilsHierarchyTest, EnableCameraWhenBothExist) {
    auto* cameraObject = engine::GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    MyUtils::EnableCamera(cameraObject, false);
    EXPECT_FALSE(camera->enabled());
    MyUtils::EnableCamera(cameraObject, true);
    EXPECT_TRUE(camera->enabled());
    // An object without a camera, and a null object, are both left alone.
    MyUtils::EnableCamera(engine::GameObject::Create("no camera"), false);
    MyUtils::EnableCamera(nullptr, false);
}

}  // namespace
}  // namespace grovekeep
