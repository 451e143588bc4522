#include "scene/ScreenUtils.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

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
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, Physics::kInfinity, layerMask);
    if (hits.empty()) return objects;
    const int ragdoll = Physics::NameToLayer("Ragdoll");
    // The physics lists its hits nearest first.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        Brasswick::Engine::GameObject* object = hit->Object();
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
