/*
 * Finds the collider pairs that touch now and reports those missing from the set of the previous
 * Update. Update walks the active bodies' solid colliders, gets their neighbours from the world,
 * narrows them down with Touching and stores the new set before it calls a handler. A pair that
 * stays in touch is therefore reported once, and again only after it has been out of the set.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/Contact.h"
#include "platform/physics/HandlerDispatch.h"
#include "platform/physics/IContactHandler.h"
#include "platform/physics/OrientedBoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace Brasswick::Engine {

namespace {

const Obb* BoxOf(const Collider& collider)
{
    auto* box = dynamic_cast<const OrientedBoxCollider*>(&collider);
    return box ? &box->WorldBox() : nullptr;
}

bool BoundsOverlap(const Bounds& a, const Bounds& b)
{
    const glm::vec3 aLow = a.Min(), aHigh = a.Max(), bLow = b.Min(), bHigh = b.Max();
    // Inclusive on each axis, so bounds that just meet, such as 0 to 1 and 1 to 2, still overlap.
    return aLow.x <= bHigh.x && bLow.x <= aHigh.x && aLow.y <= bHigh.y && bLow.y <= aHigh.y && aLow.z <= bHigh.z
        && bLow.z <= aHigh.z;
}

// Whether the two touch, and where.
bool Touching(const Collider& a, const Collider& b, glm::vec3& point)
{
    // GetBounds also refreshes both shapes; the shape tests below read cached data and do not
    // refresh it themselves.
    const Bounds boundsA = a.GetBounds(), boundsB = b.GetBounds();
    if (!BoundsOverlap(boundsA, boundsB)) return false;
    const auto* sphereA = dynamic_cast<const SphereCollider*>(&a);
    const auto* sphereB = dynamic_cast<const SphereCollider*>(&b);
    // Of two spheres, a plays the sphere and b the other shape. With radius 2 and the nearest
    // point 1.5 from the center, 2.25 <= 4 counts as touching.
    if (sphereA || sphereB) {
        const SphereCollider& sphere = sphereA ? *sphereA : *sphereB;
        const Collider& other = sphereA ? b : a;
        const glm::vec3 center = sphere.WorldCenter();
        point = other.ClosestPointShape(center);
        const glm::vec3 offset = point - center;
        return glm::dot(offset, offset) <= sphere.WorldRadius() * sphere.WorldRadius();
    }
    // The middle of the region the two bounds share: 0 to 4 and 3 to 7 on one axis give 3.5. It is
    // an estimate and need not lie on either surface.
    const glm::vec3 middle = (glm::max(boundsA.Min(), boundsB.Min()) + glm::min(boundsA.Max(), boundsB.Max())) * 0.5f;
    point = middle;
    if (const Obb* box = BoxOf(b)) return a.OverlapsBoxShape(*box);
    if (const Obb* box = BoxOf(a)) return b.OverlapsBoxShape(*box);
    return true;
}

// Carries lifetime tokens because a handler may destroy either collider before its pair's turn
// comes.
struct Began {
    Collider* a;
    Collider* b;
    std::shared_ptr<const Lifetime> lifeA, lifeB;
    glm::vec3 point;
};

void Report(Collider* self, Collider* other, const glm::vec3& point)
{
    const Contact contact{self, other, {point}};
    DispatchToHandlers<IContactHandler>(self->GetGameObject(), "OnContactEnter",
                                        [&contact](IContactHandler& handler) { handler.OnContactEnter(contact); });
}

} // namespace

void ContactTracker::Update(PhysicsWorld& world, const std::vector<Rigidbody*>& bodies)
{
    std::set<Pair> now;
    std::vector<Began> began;
    for (Rigidbody* body : bodies) {
        if (!body->IsActiveAndEnabled()) continue;
        for (Collider* own : body->GetGameObject()->GetComponentsInChildren<Collider>()) {
            // The search through the children also finds colliders under a nested body; those
            // belong to that body and are left out here.
            if (!own->IsActiveAndEnabled() || own->IsTrigger() || own->AttachedRigidbody() != body) continue;
            const Bounds bounds = own->GetBounds();
            world.ForEachNear(bounds.Min(), bounds.Max(), [&](Collider& other) {
                if (&other == own || other.IsTrigger() || other.AttachedRigidbody() == body) return;
                glm::vec3 point;
                if (!Touching(*own, other, point)) return;
                // When both sides have bodies the pair turns up twice. The ordered key makes 7 and
                // 3 equal to 3 and 7, so the second find is dropped.
                const Pair pair = std::minmax(own->CreationIndex(), other.CreationIndex());
                // The insert must come first: a lasting pair has to enter the new set even though
                // it is not reported.
                if (!now.insert(pair).second || touching.count(pair)) return;
                began.push_back({own, &other, own->LifetimeToken(), other.LifetimeToken(), point});
            });
        }
    }
    // Replaced before any handler runs, so a Forget called from one edits the set that the next
    // Update compares with.
    touching = std::move(now);
    // Reported in creation order of the pairs, after all tests, so handlers see a settled frame.
    std::sort(began.begin(), began.end(), [](const Began& x, const Began& y) {
        return std::minmax(x.a->CreationIndex(), x.b->CreationIndex()) < std::minmax(y.a->CreationIndex(), y.b->CreationIndex());
    });
    for (const Began& contact : began) {
        if (contact.lifeA->IsAlive() && contact.lifeB->IsAlive()) Report(contact.a, contact.b, contact.point);
        // Both tokens are checked again, since the first report may have destroyed either
        // collider.
        if (contact.lifeA->IsAlive() && contact.lifeB->IsAlive()) Report(contact.b, contact.a, contact.point);
    }
}

void ContactTracker::Forget(const Collider* collider)
{
    // Without this, a collider that leaves and comes back between two updates while still touching
    // would pass for an old contact and go unreported.
    std::erase_if(touching, [collider](const Pair& pair) {
        return pair.first == collider->CreationIndex() || pair.second == collider->CreationIndex();
    });
}

} // namespace Brasswick::Engine
