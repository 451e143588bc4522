/*
 * Places a composite effect, keeps its list of parts and raises its events from a block that can
 * outlive it. Awake records the object in that block before InitializeVfx runs; each Update raises
 * OnUpdated, and LateUpdate then keeps the container on its start node. A delayed end may come
 * after the component is gone, so DestroyOn takes the block instead of the container.
 */
#include "vfx/VFXContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::GameObject;

// The public event references point into the block, so shared has to stay declared before them:
// members are initialised in declaration order.
VFXContainer::VFXContainer()
    : shared(std::make_shared<Shared>()), OnUpdated(shared->onUpdated), OnCompleted(shared->onCompleted),
      OnDestroyed(shared->onDestroyed)
{
    shared->self = VFXContainerHandle(this);
}

void VFXContainer::Awake()
{
    shared->object = Brasswick::Engine::ObjectRef<GameObject>(GetGameObject());
    InitializeVfx();
}

void VFXContainer::AddVfx(VFX* vfx) { vfxs.emplace_back(vfx); }

void VFXContainer::SetPosition(glm::vec3 position, glm::vec3 direction)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    transform.SetPosition(position);
    if (glm::dot(direction, direction) > 0.0f) transform.LookAt(position + direction);
}

void VFXContainer::SetPosition(Brasswick::Engine::Transform* start, glm::vec3 value)
{
    startTransform = start;
    destination = value;
    if (start) GetGameObject()->GetTransform().SetPosition(start->Position());
}

void VFXContainer::Update()
{
    if (shared->onUpdated.Count() > 0) shared->onUpdated.Invoke(shared->self);
}

void VFXContainer::LateUpdate()
{
    if (startTransform && destination) UpdateStartTransform();
}

void VFXContainer::UpdateStartTransform()
{
    Brasswick::Engine::Transform* start = startTransform.Get();
    if (!start || !destination) return;
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    transform.SetPosition(start->Position());
    // With the node exactly on the destination there is no direction to face, so the rotation is
    // left as it was.
    if (glm::distance(start->Position(), *destination) > 0.0f) transform.LookAt(*destination);
}

void VFXContainer::TriggerOnCompleted()
{
    // A listener may destroy this container; the local copy keeps the event alive while it is
    // being invoked.
    const std::shared_ptr<Shared> keep = shared;
    if (keep->onCompleted.Count() > 0) keep->onCompleted.Invoke();
}

void VFXContainer::Destroy()
{
    const std::shared_ptr<Shared> keep = shared;
    keep->onDestroyed.Invoke();
    if (GameObject* object = keep->object.Get()) {
        // The OnDestroyed listeners have run by now and may already have started the removal.
        if (!object->IsDestroyPending()) GameObject::Destroy(object);
    }
}

void VFXContainer::DestroyOn(const std::shared_ptr<Shared>& shared)
{
    if (VFXContainer* container = shared->self.Get()) {
        container->Destroy();
        return;
    }
    shared->onDestroyed.Invoke();
}

} // namespace Cindral::Dungeon::Effects
