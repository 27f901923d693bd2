/*
 * Forwards each canvas draw to one shared function pointer, doing nothing while it is null.
 */
#include "engine/render/CanvasPass.h"

namespace engine {
namespace {

CanvasPass::Drawer drawer_ = nullptr;

}  // namespace

void CanvasPass::SetDrawer(Drawer drawer) {
    drawer_ = drawer;
}

void CanvasPass::Draw(const Camera* camera) {
    if (drawer_) drawer_(camera);
}

}  // namespace engine
