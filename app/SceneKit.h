#pragma once
// The scene kit: the pieces every authored scene is assembled from, each built into the scene
// it is given from a small layout struct (designated initializers read like the layout):
//
//     void BuildMyScene(engine::Scene& scene) {
//         BuildEventSystem(scene, {.pixelDragThreshold = 10});
//         PageRig page = BuildPageRig(scene, {.name = "Study",
//                                             .camera = {.background = kSky},
//                                             .canvas = {.referenceResolution = {1920, 1080}}});
//         auto* picture = StretchedRect("Picture", page.content.get());
//         ...
//     }
//
// A page is one camera with its own root canvas: its content (under `content`) and, over the
// content, the play area where loose letters fly. Scenes with several pages build one rig per
// page, each with its own name, camera depth and (for pages drawn off-screen) target texture.

#include <memory>
#include <string>

#include "app/templates/StretchedRect.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class RectTransform;
class RenderTexture;
class Scene;
class Transform;
}  // namespace engine

namespace grovekeep {

class PlayArea;

struct CameraLayout {
    std::string name = "Main Camera";
    engine::Color background{0, 0, 0, 1};           // the solid colour it clears to
    float depth = 0;                                // higher draws later (on top)
    std::shared_ptr<engine::RenderTexture> target;  // nullptr: the screen
    bool main = true;                               // tagged "MainCamera", hears the audio
};
// A camera clearing to its background; the main one carries the scene's audio listener.
engine::Camera* BuildCamera(engine::Scene& scene, const CameraLayout& layout);

struct EventSystemLayout {
    int pixelDragThreshold = 10;  // pixels at 160 dpi before a press becomes a drag
};
// The scene's event system (pointers to UI handlers) and its keys for a grown-up (GrownUpKeys:
// M for the sound, the stored sound settings applied when the scene starts).
engine::EventSystem* BuildEventSystem(engine::Scene& scene, const EventSystemLayout& layout = {});

// Whether the desktop may blank the screen while this scene is shown: kept awake while a
// child plays (cards, the exam), let blank on an idle menu.
void SetScreenMayBlank(engine::Scene& scene, bool mayBlank);

struct CanvasLayout {
    std::string name = "Canvas";
    engine::Vector2 referenceResolution{1920, 1080};  // canvas units of the scaler
    float matchWidthOrHeight = 1;                     // 0: the width decides, 1: the height
    int sortingOrder = 0;                             // higher draws later and is hit first
};
// A root canvas scaled with the screen, drawn by `camera` (nullptr: over every camera).
engine::Canvas* BuildRootCanvas(engine::Scene& scene, const CanvasLayout& layout,
                                engine::Camera* camera);

struct PageLayout {
    std::string name = "Page";  // the page's objects are named after it: "<name> Canvas", ...
    CameraLayout camera;        // its name is ignored: "<name> Camera" (or "Main Camera")
    CanvasLayout canvas;        // its name is ignored: "<name> Canvas"
    bool playArea = true;       // walls, gravity and the shelf for loose letters
};
// What a built page hands back.
struct PageRig {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> content;  // fills the canvas, under the play area
    engine::Ref<PlayArea> playArea;              // empty without a play area
    engine::Ref<engine::RectTransform> letters;  // the loose letters' parent in the play area
};
// Camera, root canvas, content and play area of one page.
PageRig BuildPageRig(engine::Scene& scene, const PageLayout& layout);

}  // namespace grovekeep
