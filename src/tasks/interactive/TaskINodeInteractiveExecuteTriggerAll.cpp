/*
 * Runs a set of interactive objects in two passes on the battle timeline. The available objects
 * are sorted once by whether they can be triggered simultaneously, then the subclass hooks supply
 * a preparation routine and a task for each. First-pass tasks get a lane each and overlap, while
 * second-pass tasks are separated by waits for an empty timeline. A dialog task closes the run,
 * even when both passes were empty.
 */
#include "tasks/interactive/TaskINodeInteractiveExecuteTriggerAll.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeInteractive.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDialogUnitStart.h"
#include "tasks/interactive/INodeInteractiveHandle.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <utility>

namespace Cindral::Dungeon::Interactive::Tasks {

// Filters the subclass's list by the execution constraints as they stand at the moment of the
// call; the order is kept.
std::vector<Entities::INodeInteractive*> TaskINodeInteractiveExecuteTriggerAll::GetAvailableNodeInteractives()
{
    std::vector<Entities::INodeInteractive*> available;
    for (Entities::INodeInteractive* object : GetNodeInteractives()) {
        if (Config::SearchINodeInteractiveConstraints::CanExecute(object)) available.push_back(object);
    }
    return available;
}

Brasswick::Engine::Routine TaskINodeInteractiveExecuteTriggerAll::Execute()
{
    TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex = 0;

    // Handles, not plain pointers: the passes wait for the timeline between objects, and an
    // object may be destroyed meanwhile.
    std::vector<INodeInteractiveHandle> firstPass;
    std::vector<INodeInteractiveHandle> secondPass;
    for (Entities::INodeInteractive* object : GetAvailableNodeInteractives()) {
        (object->CanBeTriggeredSimultaneously() ? firstPass : secondPass).emplace_back(object);
    }

    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    const LAYER ownLayer = GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);

    if (!firstPass.empty()) {
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        std::vector<glm::vec3> points;
        // Positions are read after the wait, so an object destroyed during it does not pull the
        // camera.
        for (const INodeInteractiveHandle& handle : firstPass) {
            if (Entities::INodeInteractive* object = handle.Get()) points.push_back(object->GetPosition());
        }
        // Two or more points are framed together, a single one is just centred, and none leaves
        // the camera alone.
        if (points.size() >= 2) {
            AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, points, FRAMING_SPEED));
        } else if (points.size() == 1) {
            AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, points.front(), SINGLE_POINT_TOLERANCE));
        }
        for (std::size_t i = 0; i < firstPass.size(); ++i) {
            Entities::INodeInteractive* object = firstPass[i].Get();
            if (!object) continue;
            // The lane follows the index in the list, so an object that is gone leaves its lane
            // unused and the others keep theirs.
            const LAYER lane = Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(static_cast<int>(i));
            AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(ownLayer, SUB_LAYER::DEFAULT));
            // The delay grows with the index: objects 0, 1 and 2 wait 0.5, 1.0 and 1.5 seconds on
            // their lanes.
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(static_cast<float>(i) * STAGGER + STAGGER), lane);
            co_yield BeforeExecute(object);
            // BeforeExecute may suspend for a while, so the pointer taken before it is stale and
            // the handle is asked again.
            object = firstPass[i].Get();
            if (!object) continue;
            std::shared_ptr<Blackbox::Tasks::Task> task = GetTaskExecuteFirstPass(object);
            if (!task) continue;
            // The lane must be set before the task runs, since the task appends its steps while
            // running.
            task->SetStepLayer(lane);
            co_yield Task::Execute(std::move(task));
        }
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(FIRST_PASS_END_WAIT));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        // Only the framing of several points has an end step, so this repeats the condition that
        // started it.
        if (points.size() >= 2) AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
    }

    for (const INodeInteractiveHandle& handle : secondPass) {
        // The wait comes before the handle is read, so the pointer reflects what survived the
        // previous object.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        Entities::INodeInteractive* object = handle.Get();
        if (!object) continue;
        co_yield BeforeExecute(object);
        object = handle.Get();
        if (!object) continue;
        if (std::shared_ptr<Blackbox::Tasks::Task> task = GetTaskExecuteSecondPass(object)) {
            co_yield Task::Execute(std::move(task));
        }
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }

    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleDialogUnitStart>());
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
