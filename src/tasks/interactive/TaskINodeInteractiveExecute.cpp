/*
 * Carries an interactive object through one execution: enabling it first if it needs that,
 * counting the execution, moving the camera, then running its kind's own task. The order matters,
 * since the enabling test reads the count before it rises and the camera steps are queued ahead of
 * the kind's.
 */
#include "tasks/interactive/TaskINodeInteractiveExecute.h"

#include "actions/ActionINodeInteractiveExecute.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepWait.h"
#include "entities/INodeInteractive.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/interactive/ITaskINodeInteractive.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveExecute::Execute()
{
    if (!item) co_return;
    // True only while the count is still 0, so later executions skip the enabling.
    if (item->NeedEnableOnFirstExecution() && item->GetCurrentExecution() == 0) {
        co_yield Task::Execute(std::make_shared<TaskINodeInteractiveEnable>(item));
    }
    // Counted before the kind's task runs, so that task already sees the new count.
    AddAction(std::make_shared<Actions::ActionINodeInteractiveExecute>(item));

    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    // Settled once, before the kind's task can change the object, so the centring and the closing
    // wait go together.
    const bool center = !disableCamera && item->CenterOnNodeWhenExecuted();
    if (center) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, item->GetCenterPosition(), 0.0f));
    }
    if (!disableCamera) {
        // An object without a rotation gets neither the turn nor its wait.
        if (const std::optional<float> rotation = item->GetCameraRotation()) {
            auto rotate = std::make_shared<Blackbox::Steps::StepCameraRotateYTo>(camera, *rotation, ROTATION_DURATION);
            rotate->SetInstant();
            AppendStep(rotate);
            // Uses the same constant as the rotation, so the two stay equal if it changes.
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(ROTATION_DURATION));
        }
    }

    if (std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task = item->GetTaskExecute()) {
        task->SetINodeInteractive(item);
        co_yield Task::Execute(std::move(task));
    } else {
        // Every kind should have an execute task; one without it is content or code to mend,
        // not a reason to stop the mission.
        Brasswick::Engine::Log::Error("TaskINodeInteractiveExecute: " + Config::NodeName::Of(item) + " (" +
                                      Blackbox::BlackboxText::TypeName(typeid(*item)) +
                                      ") has no execute task; its execution is skipped");
    }

    // Queued after the kind's task has run; an execution skipped for want of a task still gets
    // this wait.
    if (center) AppendStep(std::make_shared<Blackbox::Steps::StepWait>(CENTER_WAIT));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
