/*
 * Picks a battle cell from a pointer click. The mouse interpreter of the same context supplies the
 * positions: moves only store the cursor, while a click stores it, looks up the cell with
 * GetGridNode and raises the two events. The subscriptions are made in EnableDependencies and
 * dropped in DisableDependencies, and the mouse pointer is set only between the two.
 */
#include "ui/input/InputInterpreterGridNode.h"

#include "framework/Delegates/Delegate.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContext.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"
#include "platform/pathfinding/GridGraph.h"
#include "tasks/battle/BattleManager.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterMouse.h"

#include <cmath>

namespace Cindral::Dungeon::UI {

namespace {

// The grid answers a point with its nearest cell: a point beyond the grid's edge lies in none.
bool Covers(const Grids::Grid& grid, const Grids::GridNode& cell, glm::vec3 point)
{
    // With a node size of 1, a cell centred at x = 2 covers 1.5 to 2.5, both ends included; a grid
    // without a graph counts as size 1. Height is not compared.
    const float half = (grid.Graph() ? grid.Graph()->NodeSize() : 1.0f) * 0.5f;
    return std::abs(point.x - cell.Position().x) <= half && std::abs(point.z - cell.Position().z) <= half;
}

} // namespace

Grids::GridNode* InputInterpreterGridNode::GetGridNode() const
{
    // The gamepad cell comes from the shared virtual cursor, so the click position plays no part
    // in it.
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        return InputInterpreterGamepadCamera::GetGridNode();
    }
    Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    Grids::GridRoom* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    if (!rig || !grid) return nullptr;
    const glm::vec3 point = rig->ScreenToWorldPointFloor(cursorScreenPos, true);
    Grids::GridNode* cell = grid->GetNode(point);
    return cell && Covers(*grid, *cell, point) ? cell : nullptr;
}

void InputInterpreterGridNode::Clicked(glm::vec2 position)
{
    // Stored before the touch check, so the cursor follows even a click that picks nothing.
    cursorScreenPos = position;
    // A two-finger gesture (a pinch zoom) picks nothing.
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (input && input->GetTouchscreen().TouchCount() > 1) return;
    Grids::GridNode* cell = GetGridNode();
    if (!cell) return;
    OnHovered.Invoke(cell);
    OnSelected.Invoke(cell);
}

std::vector<Brasswick::Input::InputClass> InputInterpreterGridNode::GetDependencies()
{
    return {Brasswick::Input::InputClass::Of<InputInterpreterMouse>()};
}

void InputInterpreterGridNode::EnableDependencies()
{
    // Dropping the old subscriptions first keeps a repeated enable from raising each click twice.
    DisableDependencies();
    mouse = context ? context->Get<InputInterpreterMouse>() : nullptr;
    if (!mouse) return;
    mouse->OnCursorMoving.Add(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterGridNode::CursorMoving));
    mouse->OnLeftClickUpAsButton.Add(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterGridNode::Clicked));
}

void InputInterpreterGridNode::DisableDependencies()
{
    if (!mouse) return;
    // Rebuilt from the same object and method, which is what Remove has to match.
    mouse->OnCursorMoving.Remove(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterGridNode::CursorMoving));
    mouse->OnLeftClickUpAsButton.Remove(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterGridNode::Clicked));
    mouse = nullptr;
}

} // namespace Cindral::Dungeon::UI
