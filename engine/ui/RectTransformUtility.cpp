/*
 * Maps points between the screen and UI rectangles by casting a ray through the screen point and
 * cutting it with the rectangle's plane. The queries nest: the containment test asks for a local
 * point, which asks for a world point, which asks for the ray, and a false from an inner step ends
 * the outer ones. Without a camera, world x and y are taken directly as screen coordinates. No
 * state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Engine {

namespace {

// Overlay rays start this far in front of the screen plane.
constexpr float OverlayRayStart = -1000.0f;

} // namespace

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (camera) return glm::vec2(camera->WorldToScreenPoint(world));
    return {world.x, world.y};
}

void RectTransformUtility::ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint, glm::vec3& origin,
                                            glm::vec3& direction) {
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPoint, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
        return;
    }
    origin = {screenPoint.x, screenPoint.y, OverlayRayStart};
    direction = {0.0f, 0.0f, 1.0f};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& world) {
    glm::vec3 origin, direction;
    const bool hasCamera = camera != nullptr;
    ScreenPointToRay(camera, screenPoint, origin, direction);
    const glm::vec3 normal = rect.Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    // The normal's sign cancels between the two dot products, so a rectangle turned away is hit as
    // well. Overlay example with an unrotated rectangle at z 0: facing is -1, the upper product is
    // -1000, so distance is 1000 and the ray from z -1000 lands on z 0.
    const float distance = glm::dot(rect.Position() - origin, normal) / facing;
    // Without a camera the ray is a line through the screen: elements at any depth count.
    if (hasCamera && distance < 0.0f) return false;
    world = origin + direction * distance;
    // The output is already written when this check fails, so callers must go by the return value.
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    glm::vec2 local;
    // On failure `local` may never have been set; the short circuit keeps it from being read then.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

} // namespace Engine
