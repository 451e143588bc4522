#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <cstddef>
#include <functional>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::UI {

// A list of items instantiated from a template under this object.
class UIPrefabContainer : public Brasswick::Engine::Component {
public:
    // Destroys every item, last to first.
    void Clear();
    // Moves the item under this object, as its last child, in this object's local space.
    virtual void Push(Brasswick::Engine::Transform& item);
    // Calls the action on every item, last to first. Items already being destroyed are left out.
    void OnEach(const std::function<void(Brasswick::Engine::GameObject&)>& action);
    // Calls the action on every item that has a T, last to first. Items already being
    // destroyed are left out.
    template <class T, class Action>
    void OnEach(Action&& action)
    {
        Brasswick::Engine::GameObject& owner = *GetGameObject();
        for (std::size_t index = owner.ChildCount(); index > 0; --index) {
            Brasswick::Engine::GameObject* child = owner.GetChild(index - 1);
            if (!child || child->IsDestroyPending()) continue;
            if (T* item = child->template GetComponent<T>()) action(*item);
        }
    }
};

} // namespace Cindral::Dungeon::UI
