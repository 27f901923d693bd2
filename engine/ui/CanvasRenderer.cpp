/*
 * Turns canvases into draw calls by walking their hierarchies depth first. DrawCanvasesFor picks
 * and sorts the root canvases of a camera, and Draw walks each of them with a visitor that paints.
 * Visit carries the folded group effect down the tree, so no graphic has to climb to its parents
 * for it. Walk uses the same traversal without particles, for callers that only need the graphics.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Particles live in their object's local space and draw where the object sits in the
// hierarchy, so sparkles over a picture lie over it and under what follows.
void DrawParticles(const ParticleSystem& system, float alpha) {
    if (system.particles().empty()) return;
    Texture* texture = system.sprite ? system.sprite->texture().get() : nullptr;
    Rect uv = system.sprite ? system.sprite->uvRect() : Rect{0, 0, 1, 1};
    const Matrix4x4 m = system.transform()->localToWorldMatrix();
    for (const ParticleSystem::Particle& p : system.particles()) {
        const float half = p.size * 0.5f;
        const float radians = glm::radians(p.rotation);
        const Vector2 ax(std::cos(radians) * half, std::sin(radians) * half);
        // ay is ax turned by 90 degrees, so the two span the rotated square. With size 2 and
        // rotation 0 they are (1, 0) and (0, 1), and the corners run (-1, -1), (-1, 1), (1, 1),
        // (1, -1), the order DrawLocalQuad uses too.
        const Vector2 ay(-ax.y, ax.x);
        const Vector2 c(p.position);
        auto world = [&](Vector2 local) {
            Vector4 w = m * Vector4(local, p.position.z, 1);
            return Vector2(w.x, w.y);
        };
        Color tint = p.color;
        tint.a *= alpha;
        Graphics::DrawQuad(
            texture,
            {world(c - ax - ay), world(c - ax + ay), world(c + ax + ay), world(c + ax - ay)}, uv,
            tint);
    }
}

// Returning early drops the whole subtree, not just this object. The effect is copied for each
// object, so a group influences its descendants but not its siblings.
void Visit(Transform* t, CanvasGroup::Effect inherited, const CanvasRenderer::Walker& visit) {
    GameObject* go = t->gameObject();
    // Destroyed objects stay attached until the frame ends; from their Destroy on they are
    // neither drawn nor hit.
    if (!go->activeSelf() || go->IsDestroying()) return;
    CanvasGroup::Effect effect = inherited;
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // The reset comes before this group's own values are applied: under an inherited alpha of
        // 0.5, a group with 0.8 ends at 0.8, not 0.4.
        if (group->ignoreParentGroups()) effect = {};
        effect.alpha *= group->alpha();
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts();
        effect.interactable = effect.interactable && group->interactable();
    }
    // Graphics with zero alpha are still visited; a visitor that draws has to skip them itself.
    for (Graphic* graphic : go->GetComponents<Graphic>())
        if (graphic->enabled() && !graphic->IsDestroying()) visit.graphic(*graphic, effect);
    if (visit.drawParticles && effect.alpha > 0)
        for (ParticleSystem* particles : go->GetComponents<ParticleSystem>())
            if (particles->enabled() && !particles->IsDestroying())
                DrawParticles(*particles, effect.alpha);
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), effect, visit);
}

}  // namespace

void CanvasRenderer::Walk(Canvas& canvas, const Visitor& visit) {
    WalkWith(canvas, {visit, false});
}

void CanvasRenderer::WalkWith(Canvas& canvas, const Walker& visit) {
    if (!canvas.isActiveAndEnabled()) return;
    // Groups above the canvas still count (a faded page object holding its canvas).
    CanvasGroup::Effect above;
    // Visit starts at the canvas object and folds the groups on it, so the climb begins at the
    // parent to avoid counting them twice.
    if (Transform* parent = canvas.transform()->parent())
        above = CanvasGroup::EffectOn(parent->gameObject());
    Visit(canvas.transform(), above, visit);
}

void CanvasRenderer::Draw(Canvas& canvas) {
    Walker drawer{[](Graphic& graphic, const CanvasGroup::Effect& effect) {
                      if (effect.alpha > 0) graphic.Draw(effect.alpha);
                  },
                  true};
    WalkWith(canvas, drawer);
}

std::vector<Canvas*> CanvasRenderer::CanvasesFor(const Camera* camera) {
    std::vector<Canvas*> result;
    for (Canvas* canvas : Canvas::all()) {
        // Nested canvases are left out because the walk of their root already passes through them.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (canvas->renderMode() == RenderMode::WorldSpace) {
            if (camera) result.push_back(canvas);  // world canvases show in every camera
            continue;
        }
        // A ScreenSpaceCamera canvas without a camera reports nullptr and so joins the overlays.
        if (canvas->drawingCamera() == camera) result.push_back(canvas);
    }
    // The sort must be stable so that canvases with equal sortingOrder keep their enabling order.
    std::stable_sort(result.begin(), result.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return result;
}

void CanvasRenderer::DrawCanvasesFor(const Camera* camera) {
    for (Canvas* canvas : CanvasesFor(camera)) Draw(*canvas);
}

}  // namespace engine
