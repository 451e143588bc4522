/*
 * Opens a unit's turn by queuing an optional camera move and then running the control task as a
 * child. The camera step is only appended, so this routine does not wait for the travel itself.
 */
#include "tasks/unitturn/TaskINodeControllableFocus.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/INodeControllable.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeControllableControl.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

Brasswick::Camera::CameraContainer* BattleCameraRig()
{
    Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->containerCamera.Get() : nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskINodeControllableFocus::Execute()
{
    // A null unit ends the routine here, so no control pass starts for it.
    if (!item) co_return;
    // Without a rig (a battle shown without its 3D view) there is nothing to move.
    if (moveCamera) {
        if (Brasswick::Camera::CameraContainer* rig = BattleCameraRig()) {
            auto step = std::make_shared<Blackbox::Steps::StepCameraCenter>(rig, item->GetCenterPosition(), CAMERA_TOLERANCE);
            // Set on the step before it is queued, so it already holds when the step plays.
            step->DisableControlCamera();
            AppendStep(step);
        }
    }
    co_yield Task::Execute(std::make_shared<TaskINodeControllableControl>(item));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
