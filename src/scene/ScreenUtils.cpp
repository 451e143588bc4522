#include "scene/ScreenUtils.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

#include <algorithm>

namespace Cindral::Scene {

using Brasswick::Engine::Physics;
using Brasswick::Engine::Ray;
using Brasswick::Engine::RaycastHit;

namespace {

std::vector<Brasswick::Engine::GameObject*>& Buffer()
{
    static std::vector<Brasswick::Engine::GameObject*> objects;
    return objects;
}

const std::vector<Brasswick::Engine::GameObject*>& FarthestFirst(const Ray& ray, int layerMask)
{
    std::vector<Brasswick::Engine::GameObject*>& objects = Buffer();
    objects.clear();
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, Physics::kInfinity, layerMask);
    if (hits.empty()) return objects;
    // Stable: hits at one distance keep the physics' order (reversing the nearest-first list
    // would turn them round).
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance > b.distance; });
    const int ragdoll = Physics::NameToLayer("Ragdoll");
    for (const RaycastHit& hit : hits) {
        Brasswick::Engine::GameObject* object = hit.Object();
        if (!object || object->Layer() == ragdoll) continue;
        objects.push_back(object);
    }
    return objects;
}

} // namespace

const ScreenUtils::Objects& ScreenUtils::HitObjects(const Brasswick::Engine::Camera& camera, glm::vec2 screenPosition,
                                                    int layerMask)
{
    return FarthestFirst(camera.ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}), layerMask);
}

const ScreenUtils::Objects& ScreenUtils::HitObjectsDown(glm::vec3 groundPoint, int layerMask)
{
    const Ray ray{groundPoint + glm::vec3(0.0f, kGamepadRayHeight, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
    return FarthestFirst(ray, layerMask);
}

} // namespace Cindral::Scene
