/*
 * Hands out instances of one template, reusing deactivated objects before instantiating new ones.
 * Spawn puts an object in the active list and Despawn moves it to the free list. Both lists hold
 * references that can go dead when objects are destroyed elsewhere, so Spawn and DespawnAll prune
 * before relying on them.
 */
#include "platform/ui/UIObjectPool.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {
void Prune(std::vector<ObjectRef<GameObject>>& list)
{
    std::erase_if(list, [](const ObjectRef<GameObject>& ref) { return !ref || ref->IsDestroyPending(); });
}
} // namespace

GameObject* UIObjectPool::Spawn(GameObject* parent)
{
    Prune(free);
    GameObject* object = nullptr;
    if (!free.empty()) {
        object = free.back().Get();
        free.pop_back();
        // Parented before activation, so the object becomes active already in its new place.
        object->SetParent(parent, false);
        object->SetActive(true);
    } else {
        Application* app = Application::Current();
        std::string error;
        object = app ? app->Scenes().Instantiate(templatePath, parent, &error) : nullptr;
        if (!object) {
            Log::Error("UI pool: cannot spawn \"" + templatePath + "\": " + (app ? error : "no application"));
            return nullptr;
        }
    }
    active.emplace_back(object);
    return object;
}

bool UIObjectPool::Despawn(GameObject* object)
{
    // An object that is not active here, including one already despawned, is refused, so it cannot
    // enter the free list twice.
    const auto it = std::find(active.begin(), active.end(), ObjectRef<GameObject>(object));
    if (!object || it == active.end()) return false;
    active.erase(it);
    object->SetActive(false);
    free.emplace_back(object);
    return true;
}

void UIObjectPool::DespawnAll()
{
    Prune(active);
    // Iterates over a copy because Despawn erases from active.
    const auto all = active;
    for (const ObjectRef<GameObject>& ref : all) Despawn(ref.Get());
}

// Skips dead references, which stay listed until the next prune.
std::size_t UIObjectPool::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(active.begin(), active.end(), [](const auto& r) { return bool(r); }));
}

std::size_t UIObjectPool::FreeCount() const
{
    return static_cast<std::size_t>(std::count_if(free.begin(), free.end(), [](const auto& r) { return bool(r); }));
}

} // namespace Brasswick::Engine
