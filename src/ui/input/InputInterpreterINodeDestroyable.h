#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/IInputInterpreterHoverable.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UI {

// The reading of the pointer over units that can be hit: the unit it hovers (null when it
// leaves every unit) and the unit picked by click, tap or gamepad. Here: the unit under the
// pointer is what the pointer handling last gave it (`pointerNode`), and the events are raised
// through Hover and Select; the pointer's pick of a unit comes with the mission input work.
class InputInterpreterINodeDestroyable : public Brasswick::Input::InputInterpreter, public IInputInterpreterHoverable {
public:
    Brasswick::Delegates::Event<Entities::INodeDestroyable*> OnHovered;
    Brasswick::Delegates::Event<Entities::INodeDestroyable*> OnSelected;

    Entities::INodeDestroyable* pointerNode = nullptr;

    void Hover(Entities::INodeDestroyable* node)
    {
        pointerNode = node;
        OnHovered.Invoke(node);
    }
    void Select(Entities::INodeDestroyable* node)
    {
        pointerNode = node;
        OnSelected.Invoke(node);
    }
    // Without a position: the unit under the pointer now.
    void TriggerOnHover(std::optional<glm::vec2> /*screenPosition*/) override { OnHovered.Invoke(pointerNode); }

    void CleanEvents() override
    {
        OnHovered.Clear();
        OnSelected.Clear();
    }
    void SetupBindings() override {}
    // The pointer is read through the mouse interpreter.
    std::vector<Brasswick::Input::InputClass> GetDependencies() override
    {
        return {Brasswick::Input::InputClass::Of<InputInterpreterMouse>()};
    }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
