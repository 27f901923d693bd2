/*
 * Turns screen points into points on a rectangle by a chain of steps: the hit on its plane in
 * world space, then the local point, then the containment test. Each step passes on the failure of
 * the one before, and the output is left unwritten when it fails.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint, const Camera*,
                                                              Vector3& worldPoint) {
    if (!rect) return false;
    // The view looks along +z: intersect the ray through the screen point with the plane.
    const Matrix4x4 m = rect->localToWorldMatrix();
    // Column 3 of the matrix is its translation, which is the pivot in world space and so a point
    // on the plane.
    Vector3 origin(m[3]);
    Vector3 normal = glm::normalize(Vector3(m * Vector4(0, 0, 1, 0)));
    // A plane seen edge-on has no single hit, and the division below would blow up.
    if (std::abs(normal.z) < 1e-6f) return false;
    Vector3 rayOrigin(screenPoint.x, screenPoint.y, 0);
    // The ray runs along (0, 0, 1), so the usual divisor, normal dot direction, is just normal.z.
    // A plane facing the view at z 5 gives t = 5.
    float t = glm::dot(normal, origin - rayOrigin) / normal.z;
    worldPoint = rayOrigin + Vector3(0, 0, t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Testing in local space makes this right for turned and scaled rectangles too.
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera*, Vector3 worldPoint) {
    return {worldPoint.x, worldPoint.y};
}

}  // namespace engine
