/*
 * Turns gamepad movement off in Enable and back on in Disable, changing the camera task and the
 * input interpreter's static flag together.
 */
#include "ui/contexts/GameContextBehaviourCameraDisableMoveGamepad.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/battle/TaskCameraControl.h"
#include "ui/input/InputInterpreterGamepadCamera.h"

namespace Cindral::Contexts {

void GameContextBehaviourCameraDisableMoveGamepad::Enable(INDEX)
{
    if (auto task = Dungeon::Blackbox::BlackboxManager::GetCameraTask()) {
        task->SetActiveMoveGamepad(false);
        // This flag has the opposite sense to the task's: true disables here, while false switches
        // the move off above.
        Dungeon::UI::InputInterpreterGamepadCamera::SetCameraDisable(true);
    }
}

void GameContextBehaviourCameraDisableMoveGamepad::Disable(INDEX)
{
    if (auto task = Dungeon::Blackbox::BlackboxManager::GetCameraTask()) {
        task->SetActiveMoveGamepad(true);
        Dungeon::UI::InputInterpreterGamepadCamera::SetCameraDisable(false);
    }
}

void GameContextBehaviourCameraDisableMoveGamepad::RemoveLayer() {}

} // namespace Cindral::Contexts
