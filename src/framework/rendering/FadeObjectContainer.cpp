/*
 * Fades a piece of scenery through the fade objects gathered in Awake, and finds the neighbouring
 * pieces that belong with it. The search steps from origin to origin, once in each direction
 * across the piece, and asks at each step first for a piece that overlaps the point and then for
 * one that a ray hits. Both walks add to the same list of attached pieces, which the overlap test
 * also reads, so the list must be emptied before a search and cleared of repeats after it.
 */
#include "framework/rendering/FadeObjectContainer.h"

#include "framework/Utils/ListExtensions.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/FadeObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Rendering {

namespace {

// Every active, enabled collider below the container on the Fade layer, in child order.
template <class Visit>
void ForEachFadeCollider(const Engine::GameObject& object, Visit visit)
{
    const int fade = Engine3DLayer::GetLayerIndex(EngineConfig::ENVIRONMENT::Fade);
    // Without a Fade layer nothing is visited, so a piece has no origin and its bounds hold no
    // point.
    if (fade < 0) return;
    for (const Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>(false)) {
        if (collider->IsActiveAndEnabled() && collider->GetGameObject()->Layer() == fade) {
            // The visitor returns false to end the walk early.
            if (!visit(*collider)) return;
        }
    }
}

} // namespace

void FadeObjectContainer::LoadFields(const Engine::FieldReader& fields)
{
    aloneObject = fields.GetBool("aloneObject", aloneObject);
    searchLength = fields.GetFloat("searchLength", searchLength);
    blockAttachedSearch = fields.GetBool("blockAttachedSearch", blockAttachedSearch);
}

void FadeObjectContainer::Awake()
{
    Utils::ListExtensions::RemoveNull(attachedObjects);
    fadeObjects.clear();
    for (FadeObject* fadeObject : GetGameObject()->GetComponentsInChildren<FadeObject>(true)) {
        fadeObjects.emplace_back(fadeObject);
        // Needed before Show or Hide can have an effect, as it creates the faders.
        fadeObject->Initialize();
    }
}

void FadeObjectContainer::Show(float duration)
{
    for (const auto& fadeObject : fadeObjects) {
        if (FadeObject* live = fadeObject.Get()) live->Show(duration);
    }
}

void FadeObjectContainer::Hide(float duration)
{
    for (const auto& fadeObject : fadeObjects) {
        if (FadeObject* live = fadeObject.Get()) live->Hide(duration);
    }
}

std::vector<FadeObjectContainer*> FadeObjectContainer::GetAttachedObjects() const
{
    std::vector<FadeObjectContainer*> live;
    for (const auto& attached : attachedObjects) {
        if (FadeObjectContainer* container = attached.Get()) live.push_back(container);
    }
    return live;
}

std::optional<glm::vec3> FadeObjectContainer::Origin() const
{
    std::optional<glm::vec3> origin;
    if (const Engine::GameObject* object = GetGameObject()) {
        ForEachFadeCollider(*object, [&](const Engine::Collider& collider) {
            // Each visit overwrites the last, so with two colliders the second one's centre is the
            // origin.
            origin = collider.GetBounds().center;
            return true;
        });
    }
    return origin;
}

bool FadeObjectContainer::BoundsContain(const glm::vec3& point) const
{
    bool inside = false;
    if (const Engine::GameObject* object = GetGameObject()) {
        ForEachFadeCollider(*object, [&](const Engine::Collider& collider) {
            inside = collider.GetBounds().Contains(point);
            // Stops at the first collider that holds the point; going on would let a later one
            // reset the result.
            return !inside;
        });
    }
    return inside;
}

bool FadeObjectContainer::IsAttached(const FadeObjectContainer* container) const
{
    return std::any_of(attachedObjects.begin(), attachedObjects.end(),
                       [container](const auto& attached) { return attached.Get() == container; });
}

void FadeObjectContainer::SearchAttachedFadeObjects()
{
    // Comes before the early returns, so a piece that no longer searches also loses its old
    // neighbours.
    attachedObjects.clear();
    if (aloneObject || blockAttachedSearch) return;
    const Engine::Transform* transform = GetTransform();
    const std::optional<glm::vec3> origin = Origin();
    if (!transform || !origin) return;
    // With forward (0, 0, 1) the cross with up gives (-1, 0, 0). A tilted forward gives a shorter
    // vector, hence the scaling below.
    glm::vec3 across = glm::cross(transform->TransformDirection({0.0f, 0.0f, 1.0f}), glm::vec3(0.0f, 1.0f, 0.0f));
    // A ray's direction is a unit one; a piece lying on its back has none across it.
    const float length = glm::length(across);
    // The threshold avoids dividing by a length near zero. With a zero direction the overlap test
    // in FindNeighbour still works, since it uses the point alone.
    across = length > 1e-6f ? across / length : glm::vec3(0.0f);
    SearchAlong(*origin, across);
    SearchAlong(*origin, -across);
    // The ray step does not look at attachedObjects, so the second walk can take a piece that the
    // first one already took.
    Utils::ListExtensions::Distinct(attachedObjects);
}

void FadeObjectContainer::SearchAlong(glm::vec3 point, const glm::vec3& direction)
{
    // Overlapping or odd-shaped pieces can lead a chain back to a piece it already took, and
    // from there round for ever; such a chain ends where it repeats.
    std::vector<const FadeObjectContainer*> chain;
    for (;;) {
        FadeObjectContainer* neighbour = FindNeighbour(point, direction);
        // A neighbour without an origin ends the walk and is not taken, because there would be no
        // point to go on from.
        const std::optional<glm::vec3> next = neighbour ? neighbour->Origin() : std::nullopt;
        if (!next || std::find(chain.begin(), chain.end(), neighbour) != chain.end()) return;
        chain.push_back(neighbour);
        attachedObjects.emplace_back(neighbour);
        // Tested after the piece is added: a blocking piece joins the group but nothing beyond it
        // is reached through it.
        if (neighbour->blockAttachedSearch) return;
        point = *next;
    }
}

FadeObjectContainer* FadeObjectContainer::FindNeighbour(const glm::vec3& point, const glm::vec3& direction)
{
    if (const Engine::Scene* scene = GetGameObject()->GetScene()) {
        for (const Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (FadeObjectContainer* candidate : root->GetComponentsInChildren<FadeObjectContainer>(false)) {
                // Pieces already attached are passed over, otherwise the piece whose origin this
                // is would contain the point and be found again at each step.
                if (candidate != this && !IsAttached(candidate) && candidate->BoundsContain(point)) return candidate;
            }
        }
    }
    const Engine::Ray ray{point, direction};
    const int count = Engine::Physics::RaycastNonAlloc(ray, hitInfosFadeObjects, searchLength,
                                                       Engine3DLayer::GetLayerMask(EngineConfig::ENVIRONMENT::Fade));
    // Takes the first usable hit in the order of the buffer, without comparing distances. The
    // count limits the loop because later entries may be left from an earlier ray.
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = hitInfosFadeObjects[static_cast<std::size_t>(i)].collider;
        // The collider may sit on a child, so the container is looked for upwards.
        auto* container = collider ? collider->GetGameObject()->GetComponentInParent<FadeObjectContainer>() : nullptr;
        if (container && !container->aloneObject) return container;
    }
    return nullptr;
}

} // namespace Brasswick::Rendering
