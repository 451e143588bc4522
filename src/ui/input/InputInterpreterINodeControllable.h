#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/InputInterpreterMouse.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UI {

// The pick of a unit of any side by click, tap or gamepad, for the abilities that act on units
// (the stimulation, the heals, the cleanse). Here: the events are raised through Hover and
// Select; the pointer's pick of a unit comes with the mission input work.
class InputInterpreterINodeControllable : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Entities::INodeControllable*> OnHovered;
    Brasswick::Delegates::Event<Entities::INodeControllable*> OnSelected;

    void Hover(Entities::INodeControllable* node) { OnHovered.Invoke(node); }
    void Select(Entities::INodeControllable* node) { OnSelected.Invoke(node); }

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
