#pragma once

#include "platform/physics/PhysicsWorld.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The static front of the current application's physics world (Application::Current()),
// as game code calls it. Without an application every query finds nothing, layers are -1 and
// masks empty (with an error).
class Physics {
public:
    static constexpr int kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr int kAllLayers = PhysicsWorld::kAllLayers;
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    // Null without an application.
    static PhysicsWorld* World();

    // Layer index by name: -1 (and a warning naming it) when the content has no such layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The union of the named layers; missing names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int mask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int mask = kDefaultRaycastLayers);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int mask = kDefaultRaycastLayers);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 int mask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int mask = kAllLayers);
    static bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                         const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), int mask = kAllLayers);
};

} // namespace Brasswick::Engine
