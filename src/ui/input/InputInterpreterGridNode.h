#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/IInputInterpreterHoverable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

class InputInterpreterMouse;

// The battle grid's reading of the pointer: a click (a tap) picks the cell under it, found by
// projecting the pointer onto the ground through the battle's camera rig (with the gamepad, the
// cell under its virtual cursor), and raises OnHovered then OnSelected with it. Moving the
// pointer raises nothing; a click off the grid, or while a second finger is down, picks nothing.
class InputInterpreterGridNode : public Brasswick::Input::InputInterpreter, public IInputInterpreterHoverable {
public:
    // Raised with the picked cell just before OnSelected.
    Brasswick::Delegates::Event<Grids::GridNode*> OnHovered;
    Brasswick::Delegates::Event<Grids::GridNode*> OnSelected;

    // The last pointer position received, in screen pixels.
    glm::vec2 cursorScreenPos{0.0f};

    // Kept for its users to read and write; the picking itself never changes it.
    Grids::GridNode* HoveredGridNode() const { return hoveredGridNode; }
    void SetHoveredGridNode(Grids::GridNode* cell) { hoveredGridNode = cell; }

    // The cell under the cursor (or the gamepad's cursor); none off the grid or without one.
    Grids::GridNode* GetGridNode() const;
    void TriggerOnHover(std::optional<glm::vec2> /*screenPosition*/) override {}

    void CleanEvents() override
    {
        OnHovered.Clear();
        OnSelected.Clear();
    }
    void SetupBindings() override {}
    // The pointer is read through the mouse interpreter of the same context.
    std::vector<Brasswick::Input::InputClass> GetDependencies() override;
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void CursorMoving(glm::vec2 position) { cursorScreenPos = position; }
    void Clicked(glm::vec2 position);

    Grids::GridNode* hoveredGridNode = nullptr;
    InputInterpreterMouse* mouse = nullptr;
};

} // namespace Cindral::Dungeon::UI
