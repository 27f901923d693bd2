#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void Visit(Transform* t, CanvasGroup::Effect inherited, const CanvasRenderer::Visitor& visit) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  CanvasGroup::Effect effect = inherited;
  for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    if (group->ignoreParentGroups()) effect = {};
    effect.alpha *= group->alpha();
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts();
    effect.interactable = effect.interactable && group->interactable();
  }
  for (Graphic* graphic : go->GetComponents<Graphic>())
    if (graphic->enabled()) visit(*graphic, effect);
  for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), effect, visit);
}

}  // namespace

void CanvasRenderer::Walk(Canvas& canvas, const Visitor& visit) {
  if (!canvas.isActiveAndEnabled()) return;
  // Groups above the canvas still count (a faded page object holding its canvas).
  CanvasGroup::Effect above;
  if (Transform* parent = canvas.transform()->parent()) above = CanvasGroup::EffectOn(parent->gameObject());
  Visit(canvas.transform(), above, visit);
}

void CanvasRenderer::Draw(Canvas& canvas) {
  Walk(canvas, [](Graphic& graphic, const CanvasGroup::Effect& effect) {
    if (effect.alpha > 0) graphic.Draw(effect.alpha);
  });
}

std::vector<Canvas*> CanvasRenderer::CanvasesFor(const Camera* camera) {
  std::vector<Canvas*> result;
  for (Canvas* canvas : Canvas::all()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
      if (camera) result.push_back(canvas);  // world canvases show in every camera
      continue;
    }
    if (canvas->drawingCamera() == camera) result.push_back(canvas);
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return result;
}

void CanvasRenderer::DrawCanvasesFor(const Camera* camera) {
  for (Canvas* canvas : CanvasesFor(camera)) Draw(*canvas);
}

}  // namespace engine
