/*
 * Keeps a static map from id to world object, so every HUDObject instance works on the same set.
 * Show asks Get first, creates and registers an object only when Get yields null, and then poses
 * it. Both Hide forms only switch objects off, so the entries stay for reuse.
 */
#include "ui/hud/HUDObject.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDWorldObjects.h"

namespace Cindral::Dungeon::UI {

void HUDObject::Show(const std::string& id, const std::string& prefab, const glm::vec3& position, const glm::vec3& lookAt,
                     const glm::vec3& scale)
{
    Brasswick::Engine::GameObject* object = Get(id);
    if (!object) {
        object = HUDWorldObjects::Create("HUDObject", id, prefab);
        if (!object) return;
        // Assigning by key also replaces an entry whose object has been destroyed, so an id has at
        // most one entry.
        objects[id] = object;
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
    if (position != lookAt) transform.LookAt(lookAt);
    object->SetActive(true);
}

void HUDObject::Hide(const std::string& id)
{
    if (Brasswick::Engine::GameObject* object = Get(id)) object->SetActive(false);
}

void HUDObject::Hide()
{
    for (const auto& [id, held] : objects) {
        if (Brasswick::Engine::GameObject* object = held.Get()) object->SetActive(false);
    }
}

Brasswick::Engine::GameObject* HUDObject::Get(const std::string& id)
{
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second.Get();
}

void HUDObject::OnDestroy()
{
    objects.clear();
}

} // namespace Cindral::Dungeon::UI
