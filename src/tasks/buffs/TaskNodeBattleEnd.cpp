/*
 * Ends the battle for one node through five parts, which TaskNode::Execute runs in the order
 * controllable, buffable, hacker, collectable, drone. Each part queues actions or runs tasks for
 * its own component, and the buffable one works in two passes whose order matters.
 */
#include "tasks/buffs/TaskNodeBattleEnd.h"

#include "actions/ActionINodeControllableBattleReset.h"
#include "actions/ActionINodeControllableSkillCooldownReset.h"
#include "actions/ActionINodeControllableTurnReset.h"
#include "actions/ActionINodeHackerTurnReset.h"
#include "actions/ActionINodeWalkable.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerEndBattle.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeOrbdrone.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/buffs/TaskINodeTacticalPointBattleEnd.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"
#include "tasks/unitturn/TaskIEquipmentReset.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute(Entities::INodeControllable* component)
{
    // The cooldowns go before the cells block here, the other way round from the battle's start.
    AddAction(std::make_shared<Actions::ActionINodeControllableSkillCooldownReset>(component));
    AddAction(std::make_shared<Actions::ActionINodeWalkable>(component, false));
    AddAction(std::make_shared<Actions::ActionINodeControllableTurnReset>(component));
    AddAction(std::make_shared<Actions::ActionINodeControllableBattleReset>(component));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskIEquipmentReset>(component));
}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute(Entities::INodeBuffable* component)
{
    // Only the lasting buffs (-1) outlive the battle; every other count goes, -2 and 0 included.
    for (const auto& buff : component->GetBuffs().Gets()) {
        if (!buff || buff->nbTurn == -1) continue;
        co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(component, buff, buff->instanceNumber));
    }
    // Looked up only after the removals above have been waited for. A buff with 3 turns left is
    // already gone and gives no end-of-battle bonus, while one at -1 is still here to give it.
    for (const auto& trigger : component->GetBuffs().Gets<Data::IBuffTriggerEndBattle>()) {
        if (!trigger) continue;
        std::shared_ptr<ITaskBuff> task = trigger->GetTask();
        if (!task) continue;
        // The task comes from the trigger, so its holder and its buff are set before it runs.
        task->SetNodeBuffable(component);
        // Shares ownership with the trigger while pointing at its Buff, so the buff lives as long
        // as the task holds it. A fresh shared_ptr on the raw address would delete it a second
        // time.
        task->SetBuff(std::shared_ptr<Data::Buff>(trigger, &trigger->GetBuff()));
        co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(task));
    }
}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute(Entities::INodeHacker* component)
{
    AddAction(std::make_shared<Actions::ActionINodeHackerTurnReset>(component));
    // Nothing is yielded here, so this co_return is what makes the body a coroutine.
    co_return;
}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute(Entities::INodeTacticalPointCollectable* component)
{
    co_yield Task::Execute(std::make_shared<TaskINodeTacticalPointBattleEnd>(component));
}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute(Entities::NodeOrbdrone* component)
{
    // The null target is what ends the following.
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(component, nullptr));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
