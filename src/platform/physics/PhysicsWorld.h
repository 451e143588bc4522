#pragma once

#include "platform/physics/LayerTable.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SpatialGrid.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace Brasswick::Engine {

class Collider;
class ColliderPointer;
class ContactTracker;
class Rigidbody;
struct Ray;

// The colliders and rigid bodies of the running game and the queries over them. Owned by the
// Application (Application::Physics); Physics is the static front the game calls.
//
// Queries see every active, enabled collider whose object's layer is in the mask (a collider on
// a layer outside 0..31 is never hit), triggers included. A ray or sweep that starts inside a
// box, sphere or plane does not hit it (a sweep reports an overlap at start as distance 0).
// Every list of hits is in distance order, ties in collider creation order; a collider gives
// at most one hit per query (a mesh its nearest triangle). Directions need not be unit length;
// a zero or non-finite direction, radius or distance finds nothing.
//
// The frame step (Step, from the Application after the scene's pending work and before the
// Start and Update pass): rigid bodies move, then contacts are reported, then pointer events.
class PhysicsWorld {
public:
    static constexpr int kDefaultRaycastLayers = -5;  // every layer but 2, "IgnoreRaycast"
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Layers load from contentRoot / "physics/layers.json" on first use.
    explicit PhysicsWorld(std::filesystem::path contentRoot);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const LayerTable& Layers();

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // The nearest hit within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int mask = kDefaultRaycastLayers);
    // The nearest results.size() hits, nearest first; returns how many were written.
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                        int mask = kDefaultRaycastLayers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int mask = kDefaultRaycastLayers);
    // Anything between start and end; the first hit from start in `hit`.
    bool Linecast(const glm::vec3& start, const glm::vec3& end, int mask = kDefaultRaycastLayers);
    bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int mask = kDefaultRaycastLayers);
    // A ball of `radius` swept from the ray's origin: every collider it meets. The hit point is
    // on the collider, the normal points from it toward the ball's centre at contact.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                          int mask = kDefaultRaycastLayers);
    // Colliders touching or inside the ball, in creation order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int mask = kAllLayers);
    // Whether any collider touches the box (half sizes, turned by `rotation`).
    bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                  const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), int mask = kAllLayers);

    void Step(float deltaTime);
    ColliderPointer& Pointer() { return *pointer; }

    // Registration, from the components themselves.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void ColliderChanged() { shapesChanged = true; }
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    std::size_t ColliderCount() const { return colliderCount; }
    // Ray and line queries made so far (sweeps and overlaps aside), for tests and figures.
    std::uint64_t RayCastCount() const { return rayCastCount; }

    // Every candidate collider near a box, once each, in no particular order (for contacts).
    template <class Fn>
    void ForEachNear(const glm::vec3& low, const glm::vec3& high, Fn&& visit);

private:
    struct Entry {
        Collider* collider = nullptr;
        std::uint32_t stamp = 0;
    };

    // Brings every moved collider's shape and grid columns up to date.
    void Sync();
    static bool OnLayers(const Collider& collider, int mask);
    // Marks the entry visited by the current query; false when it already was.
    bool Visit(int id) { return entries[id].collider && entries[id].stamp != query && (entries[id].stamp = query, true); }
    void CollectRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                    std::vector<RaycastHit>& hits);
    template <class Test>
    void ForEachCandidate(const glm::vec3& low, const glm::vec3& high, Test&& test);

    std::filesystem::path contentRoot;
    LayerTable layers;
    bool layersLoaded = false;
    std::vector<Entry> entries;
    std::vector<int> freeSlots;
    std::size_t colliderCount = 0;
    SpatialGrid grid;
    std::uint64_t syncedChanges = ~std::uint64_t{0};
    bool shapesChanged = true;
    std::uint32_t query = 0;
    std::uint64_t rayCastCount = 0;
    std::vector<RaycastHit> scratchHits;
    std::vector<Rigidbody*> bodies;
    std::unique_ptr<ContactTracker> contacts;
    std::unique_ptr<ColliderPointer> pointer;
};

template <class Test>
void PhysicsWorld::ForEachCandidate(const glm::vec3& low, const glm::vec3& high, Test&& test)
{
    ++query;
    for (int id : grid.Large()) {
        if (Visit(id)) test(*entries[id].collider);
    }
    const bool gridded = grid.ForEachInBox(low, high, [&](const std::vector<int>& ids) {
        for (int id : ids) {
            if (Visit(id)) test(*entries[id].collider);
        }
    });
    if (!gridded) {
        for (std::size_t id = 0; id < entries.size(); ++id) {
            if (Visit(static_cast<int>(id))) test(*entries[id].collider);
        }
    }
}

template <class Fn>
void PhysicsWorld::ForEachNear(const glm::vec3& low, const glm::vec3& high, Fn&& visit)
{
    Sync();
    ForEachCandidate(low, high, visit);
}

} // namespace Brasswick::Engine
