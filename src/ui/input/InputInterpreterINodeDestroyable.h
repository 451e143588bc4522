#pragma once

#include "ui/input/InputInterpreterComponent.h"
#include "ui/input/InputInterpreterMouse.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UI {

// The reading of the pointer over units that can be hit: the unit it hovers (null when it
// leaves every unit) and the unit picked by click, tap or gamepad, found by a ray of the main
// camera through the context's mouse interpreter, as for every world pick.
class InputInterpreterINodeDestroyable : public InputInterpreterComponent<Entities::INodeDestroyable> {
public:
    // The unit last given through Hover or Select.
    Entities::INodeDestroyable* pointerNode = nullptr;

    // What the pointer handling reports, raised by hand: the hover of a unit (none for none) and
    // its pick.
    void Hover(Entities::INodeDestroyable* node)
    {
        pointerNode = node;
        SetHoveredObject(node);
        OnHovered.Invoke(node);
    }
    void Select(Entities::INodeDestroyable* node)
    {
        pointerNode = node;
        OnSelected.Invoke(node);
    }
    // Without a position: the unit under the pointer now.
    void TriggerOnHover(std::optional<glm::vec2> /*screenPosition*/) override { OnHovered.Invoke(HoveredObject()); }
};

} // namespace Cindral::Dungeon::UI
