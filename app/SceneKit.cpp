/*
 * Assembles the parts that scenes share: cameras, the event system, the screen-blanking switch,
 * root canvases and whole page rigs. Each builder creates new objects in the given scene and
 * returns a pointer to the main component, if anything. BuildPageRig joins the others: it makes a
 * camera, hands it to a root canvas, then fills that canvas with a content area and, on request, a
 * play area with walls.
 */
#include "app/SceneKit.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/SetDisplaySleepTimeout.h"
#include "game/spelling/PlayArea.h"
#include "game/state/GrownUpKeys.h"

namespace grovekeep {

namespace {

// --- tuning ---
constexpr float kWallFriction = 0.6f;  // letters slide a little along the screen's edges

// Sets only the friction; the box gets no size or position here, and PlayArea receives it through
// its fields.
engine::BoxCollider2D* Wall(const char* name, engine::Transform* parent) {
    auto* box = engine::GameObject::Create<engine::RectTransform>(name, parent)
                    ->AddComponent<engine::BoxCollider2D>();
    box->SetFriction(kWallFriction);
    return box;
}

// The play area over `parent`: walls at its edges, the loose letters in "DragLetters".
PlayArea* BuildPlayArea(engine::Transform* parent) {
    engine::GameObject* go = StretchedRect("PlayArea", parent)->gameObject();
    auto* area = go->AddComponent<PlayArea>();
    area->floor = Wall("Floor", go->transform());
    area->ceiling = Wall("Ceiling", go->transform());
    area->leftWall = Wall("LeftWall", go->transform());
    area->rightWall = Wall("RightWall", go->transform());
    area->shelf = Wall("Shelf", go->transform());
    // Unlike the four outer walls, the shelf blocks from one side only, so letters can pass it
    // from the other.
    area->shelf->SetOneWay(true);
    area->lettersParent = StretchedRect("DragLetters", go->transform());
    return area;
}

}  // namespace

engine::Camera* BuildCamera(engine::Scene& scene, const CameraLayout& layout) {
    engine::GameObject* go = engine::GameObject::Create(scene, layout.name);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(layout.background);
    camera->SetDepth(layout.depth);
    camera->SetTargetTexture(layout.target);
    // The tag and the listener go together: a second camera in a scene should leave `main` false,
    // or two listeners would compete.
    if (layout.main) {
        go->SetTag("MainCamera");
        go->AddComponent<engine::AudioListener>();
    }
    return camera;
}

// Call once per scene, since each call adds another EventSystem and another GrownUpKeys.
engine::EventSystem* BuildEventSystem(engine::Scene& scene, const EventSystemLayout& layout) {
    auto* events =
        engine::GameObject::Create(scene, "EventSystem")->AddComponent<engine::EventSystem>();
    events->SetPixelDragThreshold(layout.pixelDragThreshold);
    engine::GameObject::Create(scene, "GrownUpKeys")->AddComponent<GrownUpKeys>();
    return events;
}

void SetScreenMayBlank(engine::Scene& scene, bool mayBlank) {
    // The flag is inverted: the menu passes true and NeverSleep becomes false, the play scene
    // passes false and the display stays awake.
    engine::GameObject::Create(scene, "SetDisplaySleepTimeout")
        ->AddComponent<SetDisplaySleepTimeout>()
        ->NeverSleep = !mayBlank;
}

engine::Canvas* BuildRootCanvas(engine::Scene& scene, const CanvasLayout& layout,
                                engine::Camera* camera) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(scene, layout.name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    // A null camera is valid and selects the overlay mode, as the play scene's main canvas does.
    canvas->SetRenderMode(camera ? engine::RenderMode::ScreenSpaceCamera
                                 : engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(layout.sortingOrder);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = layout.referenceResolution;
    scaler->matchWidthOrHeight = layout.matchWidthOrHeight;
    // Comes after the fields above, so the scale is worked out from this layout's values.
    scaler->Apply();
    return canvas;
}

PageRig BuildPageRig(engine::Scene& scene, const PageLayout& layout) {
    PageRig rig;
    // The layouts are copied because their names are replaced: "Left" gives "Left Canvas" and
    // "Left Camera", but a main camera is named "Main Camera" whatever the page.
    CameraLayout camera = layout.camera;
    camera.name = camera.main ? "Main Camera" : layout.name + " Camera";
    rig.camera = BuildCamera(scene, camera);
    CanvasLayout canvas = layout.canvas;
    canvas.name = layout.name + " Canvas";
    rig.canvas = BuildRootCanvas(scene, canvas, rig.camera.get());
    engine::Transform* root = rig.canvas->transform();
    rig.content = StretchedRect("Content", root);
    // Without a play area, `playArea` and `letters` keep their defaults, so callers check them
    // before use.
    if (layout.playArea) {
        PlayArea* area = BuildPlayArea(root);
        rig.playArea = area;
        rig.letters = area->lettersParent;
    }
    return rig;
}

}  // namespace grovekeep
