/*
 * Gathers hits canvas by canvas, then sorts them into one front-to-back list. Each canvas gets a
 * CanvasOrder, and each graphic its place in the canvas walk, which decides between hits of equal
 * canvas order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Where a canvas lies in the screen's stack: overlays over every camera.
struct CanvasOrder {
    bool overlay;
    float depth;
    int sortingOrder;
    // The defaulted comparison follows the order of declaration, so the fields must stay in this
    // order: an overlay with sorting order -5 still beats a camera canvas with 100.
    auto operator<=>(const CanvasOrder&) const = default;
};
}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    struct Hit {
        CanvasOrder order;
        int walkIndex;
        RaycastResult result;
    };
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvas::all()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        Camera* camera = canvas->drawingCamera();
        if (camera && (!camera->isActiveAndEnabled() || camera->targetTexture()))
            continue;  // not on screen
        CanvasOrder order{camera == nullptr, camera ? camera->depth() : 0.f,
                          canvas->sortingOrder()};
        int walkIndex = 0;
        CanvasRenderer::Walk(*canvas, [&](Graphic& graphic, const CanvasGroup::Effect& effect) {
            // Counted before the filters, so the number is the place in the whole walk; gaps do no
            // harm, as only the order matters.
            ++walkIndex;
            if (!graphic.raycastTarget() || !effect.blocksRaycasts) return;
            if (!graphic.Raycast(screenPoint, camera)) return;
            RaycastResult result;
            result.gameObject = Ref<GameObject>(graphic.gameObject());
            result.graphic = Ref<Graphic>(&graphic);
            result.camera = Ref<Camera>(camera);
            result.sortingOrder = canvas->sortingOrder();
            result.cameraDepth = order.depth;
            result.screenPosition = screenPoint;
            hits.push_back({order, walkIndex, result});
        });
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Both comparisons are reversed to put the greatest first: a graphic walked later comes
        // ahead.
        if (a.order != b.order) return a.order > b.order;
        return a.walkIndex > b.walkIndex;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (auto& hit : hits) {
        // The index is the final rank, 0 for the top-most hit.
        hit.result.index = static_cast<int>(results.size());
        results.push_back(hit.result);
    }
    return results;
}

}  // namespace engine
