/*
 * Keeps colliders in numbered slots, files their bounds in a spatial grid under the slot number,
 * and answers ray, sweep and overlap queries from it. A query first calls Sync, so shapes changed
 * since the last one are rebuilt and filed again, then takes a new query number. Visit stamps
 * slots with that number, so a collider listed in several grid columns is tested once. Layer masks
 * are checked before the shape tests. Step moves the bodies, then updates contacts and pointer
 * events.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Obb.h"
#include "platform/physics/RayClip.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// Conservative advancement of a sweep: each step moves by the exact gap, so it never passes
// through a convex shape; it gives up (a miss) after this many steps of a grazing approach.
constexpr int kSweepSteps = 256;
constexpr float kSweepTolerance = 1e-5f;

// Orders hits by distance, then by age, so that results do not depend on the order in which the
// grid yields colliders. Both hits need their collider set before the call.
bool Before(const RaycastHit& a, const RaycastHit& b)
{
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->CreationIndex() < b.collider->CreationIndex();
}

// A unit direction, or false for a zero or broken one (and a broken origin or distance).
bool Prepare(const Ray& ray, float maxDistance, glm::vec3& direction)
{
    const float length = glm::length(ray.direction);
    // The negated comparisons also reject NaN, which a plain length <= 0 would let through. An
    // infinite maxDistance passes, since it is the default.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) return false;
    direction = ray.direction / length;
    return true;
}

// Starts where the ray enters the grown bounds and repeatedly asks the shape for its nearest
// point, moving the centre forward until the gap is down to the radius.
bool SweepShape(const Collider& collider, const glm::vec3& origin, const glm::vec3& direction, float radius,
                float maxDistance, RaycastHit& hit)
{
    // The ball can only touch the shape while its centre is inside the shape's bounds grown
    // by the radius; that also bounds the steps of a sweep that misses.
    const Bounds bounds = collider.GetBounds();
    float t = 0.0f, exit = maxDistance;
    if (!ClipRayToBox(origin, direction, bounds.Min() - glm::vec3(radius), bounds.Max() + glm::vec3(radius), t, exit)) {
        return false;
    }
    // The slack is absolute for small balls and grows with large ones: 1e-5 for radius 0.5, 2e-4
    // for radius 20. Without it rounding could keep the gap just above the radius until the steps
    // run out.
    const float tolerance = kSweepTolerance * std::max(1.0f, radius);
    for (int step = 0; step < kSweepSteps; ++step) {
        const glm::vec3 at = origin + direction * t;
        const glm::vec3 nearest = collider.ClosestPointShape(at);
        const float gap = glm::length(at - nearest);
        if (gap <= radius + tolerance) {
            hit.distance = t;
            hit.point = nearest;
            // At the start, or with a zero radius, the gap gives no direction.
            hit.normal = t > 0.0f && gap > tolerance ? (at - nearest) / gap : -direction;
            hit.collider = const_cast<Collider*>(&collider);
            return true;
        }
        // With radius 0.5 and a gap of 3 the centre moves 2.5. If the shape's face is straight
        // ahead, the next gap is 0.5 and counts as contact. The advance is positive here, because
        // smaller gaps have already returned.
        t += gap - radius;
        if (t > exit) return false;
    }
    return false;
}

} // namespace

PhysicsWorld::PhysicsWorld(std::filesystem::path contentRoot)
    : contentRoot(std::move(contentRoot)), contacts(std::make_unique<ContactTracker>()),
      pointer(std::make_unique<ColliderPointer>())
{
}

// Clears the back pointers of components still registered, so those that outlive the world do not
// point to a destroyed one. Freed slots hold null and are skipped.
PhysicsWorld::~PhysicsWorld()
{
    for (Entry& entry : entries) {
        if (entry.collider) entry.collider->world = nullptr;
    }
    for (Rigidbody* body : bodies) body->world = nullptr;
}

const LayerTable& PhysicsWorld::Layers()
{
    if (!layersLoaded) {
        // Set before Load, so the file is tried once, even if loading throws.
        layersLoaded = true;
        layers.Load(contentRoot / "physics" / "layers.json");
    }
    return layers;
}

bool PhysicsWorld::OnLayers(const Collider& collider, int mask)
{
    const int layer = collider.GetGameObject()->Layer();
    // The range test comes first because shifting by a negative or too large count is undefined.
    // For mask -5, whose low bits are 1011, layer 2 gives 0 and layer 3 gives 1.
    return layer >= 0 && layer < LayerTable::kLayerCount && (static_cast<unsigned>(mask) >> layer & 1u);
}

// Returns early unless a collider reported a change or some transform moved since the last pass.
// Otherwise it goes through all slots, but updates the grid just for shapes marked gridDirty.
void PhysicsWorld::Sync()
{
    if (!shapesChanged && syncedChanges == Transform::ChangeCount()) return;
    for (std::size_t id = 0; id < entries.size(); ++id) {
        // Others (GetBounds) may have refreshed the shape already; gridDirty remembers it.
        Collider* collider = entries[id].collider;
        if (!collider) continue;
        collider->Refresh();
        if (collider->gridDirty) {
            collider->gridDirty = false;
            grid.Update(static_cast<int>(id), collider->bounds);
        }
    }
    syncedChanges = Transform::ChangeCount();
    shapesChanged = false;
}

// Gathers all hits along the ray: the walk's callback always returns true, so a near hit does not
// end it. The direction must already be unit length, or the distances would not be world units.
void PhysicsWorld::CollectRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                              std::vector<RaycastHit>& hits)
{
    Sync();
    ++query;
    const auto test = [&](int id) {
        if (!Visit(id)) return;
        Collider& collider = *entries[id].collider;
        RaycastHit hit;
        if (OnLayers(collider, mask) && collider.RaycastShape(origin, direction, maxDistance, hit.distance, hit.normal)) {
            hit.point = origin + direction * hit.distance;
            hit.collider = &collider;
            hits.push_back(hit);
        }
    };
    for (int id : grid.Large()) test(id);
    grid.Traverse(origin, direction, maxDistance, [&](const std::vector<int>& ids, float) {
        for (int id : ids) test(id);
        return true;
    });
    std::sort(hits.begin(), hits.end(), Before);
}

// Keeps the best hit so far and ends the grid walk early. `hit` is written just when something is
// found, so a miss leaves the caller's value as it was.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask)
{
    ++rayCastCount;
    glm::vec3 direction;
    if (!Prepare(ray, maxDistance, direction)) return false;
    Sync();
    ++query;
    bool found = false;
    const auto test = [&](int id) {
        if (!Visit(id)) return;
        Collider& collider = *entries[id].collider;
        RaycastHit candidate;
        if (!OnLayers(collider, mask)
            || !collider.RaycastShape(ray.origin, direction, maxDistance, candidate.distance, candidate.normal)) {
            return;
        }
        // Set before the comparison below, since Before reads the collider when distances tie.
        candidate.collider = &collider;
        if (!found || Before(candidate, hit)) {
            candidate.point = ray.origin + direction * candidate.distance;
            hit = candidate;
            found = true;
        }
    };
    for (int id : grid.Large()) test(id);
    grid.Traverse(ray.origin, direction, maxDistance, [&](const std::vector<int>& ids, float exit) {
        for (int id : ids) test(id);
        // Anything in a later column is at least `exit` away; an equal distance may still
        // belong to an older collider, so only a strictly nearer hit ends the walk.
        return !(found && hit.distance < exit);
    });
    return found;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask)
{
    if (results.empty()) return 0;
    ++rayCastCount;
    // The hits gather in a list kept between casts, so a cast allocates nothing once warm.
    scratchHits.clear();
    glm::vec3 direction;
    if (Prepare(ray, maxDistance, direction)) CollectRay(ray.origin, direction, maxDistance, mask, scratchHits);
    // Five hits and room for three give the nearest three and a return of 3. With fewer hits than
    // room, the remaining results keep their old contents.
    const std::size_t count = std::min(results.size(), scratchHits.size());
    std::copy_n(scratchHits.begin(), count, results.begin());
    return static_cast<int>(count);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int mask)
{
    ++rayCastCount;
    std::vector<RaycastHit> hits;
    glm::vec3 direction;
    if (Prepare(ray, maxDistance, direction)) CollectRay(ray.origin, direction, maxDistance, mask, hits);
    return hits;
}

bool PhysicsWorld::Linecast(const glm::vec3& start, const glm::vec3& end, int mask)
{
    RaycastHit hit;
    return Linecast(start, end, hit, mask);
}

// Casts a ray whose maximum distance is the segment's length: from (0, 0, 0) to (0, 0, 4) it goes
// along (0, 0, 1) for at most 4. Coinciding ends give no direction and find nothing.
bool PhysicsWorld::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int mask)
{
    const glm::vec3 along = end - start;
    const float length = glm::length(along);
    if (!(length > 0.0f)) return false;
    return Raycast(Ray{start, along / length}, hit, length, mask);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, int mask)
{
    std::vector<RaycastHit> hits;
    glm::vec3 direction;
    if (!Prepare(ray, maxDistance, direction) || !(radius >= 0.0f) || !std::isfinite(radius)) return hits;
    Sync();
    // Infinity is replaced by 0 here because infinity times a zero direction component is NaN. For
    // a finite cast of 10 along +X from the origin with radius 2, the box runs from (-2, -2, -2)
    // to (12, 2, 2).
    const glm::vec3 far = ray.origin + direction * (std::isfinite(maxDistance) ? maxDistance : 0.0f);
    glm::vec3 low = glm::min(ray.origin, far) - glm::vec3(radius);
    glm::vec3 high = glm::max(ray.origin, far) + glm::vec3(radius);
    if (!std::isfinite(maxDistance)) {
        // Unbounded: every column may hold a candidate.
        low = glm::vec3(-kInfinity);
        high = glm::vec3(kInfinity);
    }
    ForEachCandidate(low, high, [&](Collider& collider) {
        RaycastHit hit;
        if (OnLayers(collider, mask) && SweepShape(collider, ray.origin, direction, radius, maxDistance, hit)) {
            hits.push_back(hit);
        }
    });
    std::sort(hits.begin(), hits.end(), Before);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int mask)
{
    std::vector<Collider*> found;
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return found;
    Sync();
    ForEachCandidate(center - glm::vec3(radius), center + glm::vec3(radius), [&](Collider& collider) {
        if (!OnLayers(collider, mask)) return;
        // Compares squared lengths, which spares a square root; a collider exactly at the radius
        // counts.
        const glm::vec3 offset = collider.ClosestPointShape(center) - center;
        if (glm::dot(offset, offset) <= radius * radius) found.push_back(&collider);
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->CreationIndex() < b->CreationIndex(); });
    return found;
}

bool PhysicsWorld::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation, int mask)
{
    Obb box;
    box.center = center;
    box.half = glm::abs(halfExtents);
    // Normalized first so that the matrix columns are unit axes, as Obb expects.
    const glm::mat3 turn = glm::mat3_cast(glm::normalize(rotation));
    for (int i = 0; i < 3; ++i) box.axes[i] = turn[i];
    const Bounds bounds = box.WorldBounds();
    Sync();
    bool touched = false;
    ForEachCandidate(bounds.Min(), bounds.Max(), [&](Collider& collider) {
        // The walk over candidates cannot be stopped, so after the first touch the remaining ones
        // skip the layer and shape tests.
        touched = touched || (OnLayers(collider, mask) && collider.OverlapsBoxShape(box));
    });
    return touched;
}

void PhysicsWorld::Step(float deltaTime)
{
    // Every body's move is worked out from where all of them stand, then applied parents
    // first: a world position set on a parent would otherwise carry its child bodies along.
    struct Move {
        Rigidbody* body;
        int depth;
        glm::vec3 to;
    };
    std::vector<Move> moves;
    for (Rigidbody* body : bodies) {
        glm::vec3 to;
        if (!body->IsActiveAndEnabled() || !body->Advance(*this, deltaTime, to)) continue;
        int depth = 0;
        for (const GameObject* at = body->GetGameObject()->Parent(); at; at = at->Parent()) ++depth;
        moves.push_back({body, depth, to});
    }
    // Suppose a parent body goes from 0 to 1 and its child body from 5 to 5.5. Moving the child
    // first would let the parent carry it on to 6.5; parent first, the child still ends at 5.5.
    // Equal depths keep registration order.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.depth < b.depth; });
    for (const Move& move : moves) move.body->GetGameObject()->GetTransform().SetPosition(move.to);
    contacts->Update(*this, bodies);
    pointer->Update(*this);
}

// Ignores null and a collider that already belongs to a world, so a repeated Add does not file it
// twice. Freed slots are reused and the others never shift, because the grid refers to colliders
// by slot number.
void PhysicsWorld::Add(Collider* collider)
{
    if (!collider || collider->world) return;
    int id;
    if (!freeSlots.empty()) {
        id = freeSlots.back();
        freeSlots.pop_back();
    } else {
        id = static_cast<int>(entries.size());
        entries.emplace_back();
    }
    entries[id].collider = collider;
    collider->world = this;
    collider->slot = id;
    // Forces Refresh to build the shape now, as Insert needs valid bounds. Insert then files those
    // bounds, so gridDirty is cleared to spare Sync a second update.
    collider->shapeDirty = true;
    collider->Refresh();
    collider->gridDirty = false;
    grid.Insert(id, collider->bounds);
    ++colliderCount;
}

void PhysicsWorld::Remove(Collider* collider)
{
    if (!collider || collider->world != this) return;
    // Must run while the slot number is still known; it is reset to -1 below.
    grid.Remove(collider->slot);
    entries[collider->slot] = Entry{};
    freeSlots.push_back(collider->slot);
    collider->world = nullptr;
    collider->slot = -1;
    --colliderCount;
    // The trackers are told as well, so that they can drop a collider that may be about to be
    // destroyed.
    contacts->Forget(collider);
    pointer->Forget(collider);
}

void PhysicsWorld::Add(Rigidbody* body)
{
    if (!body || body->world) return;
    body->world = this;
    bodies.push_back(body);
}

void PhysicsWorld::Remove(Rigidbody* body)
{
    if (!body || body->world != this) return;
    body->world = nullptr;
    // A body whose world is this one is in the list, so find cannot return end(), which erase
    // would not accept.
    bodies.erase(std::find(bodies.begin(), bodies.end(), body));
}

} // namespace Brasswick::Engine
