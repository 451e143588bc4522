#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::AI {

// A handle to a capability of a scene component (a unit as INodeSkillable, a target as
// INodeDestroyable) that reads null once the component's object is destroyed. Trees outlive
// the units they name (a side's tree lives for the whole battle), so nodes and shared
// variables keep these, never raw pointers.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    // A capability that is no scene component gives an empty handle.
    explicit NodeRef(T* node) : node(node), component(dynamic_cast<Brasswick::Engine::Component*>(node))
    {
        if (!component) this->node = nullptr;
    }

    T* Get() const { return component ? node : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.Get() == b.Get(); }

private:
    T* node = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> component;
};

} // namespace Cindral::Dungeon::AI
