/*
 * Closes a unit's turn in three stages: wait for the timeline, run the sub-tasks that change the
 * unit, then queue the steps that tidy the screen. The sub-tasks are yielded one by one, while the
 * closing steps are only appended, so the task returns before they have played and a later wait on
 * the timeline has to cover them.
 */
#include "tasks/battle/TaskBattleTurnEnd.h"

#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskINodeBuffableEndTurn.h"
#include "tasks/buffs/TaskNodeBattleTurnEnd.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskIEquipmentEndTurn.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUISkillsHide.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kLookAtDegreesPerSecond = 180.0f;
constexpr float kZoom = -30.0f;
constexpr float kZoomDuration = 1.0f;
constexpr float kSkillsHideWait = 0.5f;

} // namespace

Brasswick::Engine::Routine TaskBattleTurnEnd::Execute()
{
    // What the turn queued plays out first, so the units do not turn in the middle of it.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(kLookAtDegreesPerSecond));
    Entities::INodeControllable* unit = nodeControllable;
    // A missing unit skips only the sub-tasks that need one; the look-at pass above and the steps
    // below run either way.
    if (!unit) {
        Brasswick::Engine::Log::Error("[TaskBattleTurnEnd] no unit: only the presentation of the turn's end runs");
    } else {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleTurnEnd>(static_cast<Entities::INode*>(unit)));
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskIEquipmentEndTurn>(unit));
        if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit)) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndTurn>(buffable));
        }
    }
    AppendStep(std::make_shared<Timelines::StepUIControlHide>());
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(BattleManager::ContainerCamera(), kZoom, kZoomDuration));
    // The side is tested for null before it is compared: with neither a side nor a Cindral player,
    // null would equal null and the skill bar would hide for a unit without a side.
    if (unit && unit->GetNodePlayer() && unit->GetNodePlayer() == Exploration::DungeonManager::GetCindral()) {
        AppendStep(std::make_shared<Timelines::StepUISkillsHide>(kSkillsHideWait));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
