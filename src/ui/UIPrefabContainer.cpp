/*
 * Treats an object's direct children as a list: Push adds at the end, Clear and OnEach walk it. No
 * separate list is kept, so children added in other ways count as items too.
 */
#include "ui/UIPrefabContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

void UIPrefabContainer::Clear()
{
    Brasswick::Engine::GameObject& owner = *GetGameObject();
    for (std::size_t index = owner.ChildCount(); index > 0; --index) {
        Brasswick::Engine::GameObject* child = owner.GetChild(index - 1);
        if (child && !child->IsDestroyPending()) Brasswick::Engine::GameObject::Destroy(child);
    }
}

void UIPrefabContainer::Push(Brasswick::Engine::Transform& item)
{
    Brasswick::Engine::GameObject* object = item.GetGameObject();
    object->SetParent(GetGameObject(), false);
    object->SetSiblingIndex(GetGameObject()->ChildCount());
}

void UIPrefabContainer::OnEach(const std::function<void(Brasswick::Engine::GameObject&)>& action)
{
    Brasswick::Engine::GameObject& owner = *GetGameObject();
    // Counting down keeps the indices still to visit valid when the action removes the current
    // child from the object.
    for (std::size_t index = owner.ChildCount(); index > 0; --index) {
        Brasswick::Engine::GameObject* child = owner.GetChild(index - 1);
        if (child && !child->IsDestroyPending()) action(*child);
    }
}

} // namespace Cindral::Dungeon::UI
