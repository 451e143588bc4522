#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/IInputInterpreterHoverable.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// The battle grid's reading of the pointer: the cell it hovers and the cell it selects. Here:
// the cell under the pointer is what the pointer handling last gave it (`pointerGridNode`), and
// the events are raised through Hover and Select; the pointer's ray cast onto the grid comes
// with the mission input work.
class InputInterpreterGridNode : public Brasswick::Input::InputInterpreter, public IInputInterpreterHoverable {
public:
    Brasswick::Delegates::Event<Grids::GridNode*> OnHovered;
    Brasswick::Delegates::Event<Grids::GridNode*> OnSelected;

    Grids::GridNode* pointerGridNode = nullptr;

    void Hover(Grids::GridNode* cell)
    {
        pointerGridNode = cell;
        OnHovered.Invoke(cell);
    }
    void Select(Grids::GridNode* cell)
    {
        pointerGridNode = cell;
        OnSelected.Invoke(cell);
    }
    // Without a position: the cell under the pointer now.
    void TriggerOnHover(std::optional<glm::vec2> /*screenPosition*/) override { OnHovered.Invoke(pointerGridNode); }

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
