/*
 * Supplies a blink as separate pieces: Phase only builds a step, which the caller must append,
 * while Teleport adds its action to the caller's task directly. That task is held by reference
 * while the refresh runs, so it must outlive the routine.
 */
#include "tasks/enemy/HelmrikBlink.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/Task.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"

namespace Cindral::Dungeon::Enemy::Tasks {

std::shared_ptr<Blackbox::Steps::IStep> HelmrikBlink::Phase(Entities::INode* unit, float duration, float target)
{
    return std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(unit, duration, target, true);
}

Brasswick::Engine::Routine HelmrikBlink::Teleport(Blackbox::Tasks::Task& task, Entities::INode* unit, glm::vec3 position, bool refresh)
{
    if (!unit) co_return;
    task.AddAction(std::make_shared<Actions::ActionINodeTeleport>(unit, position, true));
    if (!refresh) co_return;
    // Created after the teleport is added, since the refresh works from the unit's cells.
    std::shared_ptr<Blackbox::Tasks::ITask> state = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(unit, true, true);
    co_yield task.Execute(std::move(state));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
