/*
 * Starts the battle for one node through three parts, run by TaskNode::Execute in the order
 * controllable, buffable, hacker. The first blocks the node's cells and resets cooldowns, turn,
 * battle state and gear; the second runs the buffs' start-of-battle tasks; the third resets the
 * hacker's turn. Unlike the battle's end, no buff is removed here.
 */
#include "tasks/buffs/TaskNodeBattleStart.h"

#include "actions/ActionINodeControllableBattleReset.h"
#include "actions/ActionINodeControllableSkillCooldownReset.h"
#include "actions/ActionINodeControllableTurnReset.h"
#include "actions/ActionINodeHackerTurnReset.h"
#include "actions/ActionINodeWalkable.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerStartBattle.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/unitturn/TaskIEquipmentReset.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeBattleStart::Execute(Entities::INodeControllable* component)
{
    AddAction(std::make_shared<Actions::ActionINodeWalkable>(component, false));
    AddAction(std::make_shared<Actions::ActionINodeControllableSkillCooldownReset>(component));
    AddAction(std::make_shared<Actions::ActionINodeControllableTurnReset>(component));
    AddAction(std::make_shared<Actions::ActionINodeControllableBattleReset>(component));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskIEquipmentReset>(component));
}

Brasswick::Engine::Routine TaskNodeBattleStart::Execute(Entities::INodeBuffable* component)
{
    for (const auto& trigger : component->GetBuffs().Gets<Data::IBuffTriggerStartBattle>()) {
        if (!trigger) continue;
        std::shared_ptr<ITaskBuff> task = trigger->GetTask();
        // A trigger may have no task; it is passed over and the remaining triggers still run.
        if (!task) continue;
        task->SetNodeBuffable(component);
        // The aliasing pointer keeps the trigger's object alive through the task while exposing it
        // as a plain Buff.
        task->SetBuff(std::shared_ptr<Data::Buff>(trigger, &trigger->GetBuff()));
        co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(task));
    }
}

Brasswick::Engine::Routine TaskNodeBattleStart::Execute(Entities::INodeHacker* component)
{
    AddAction(std::make_shared<Actions::ActionINodeHackerTurnReset>(component));
    // Required to make this a coroutine, since the body only queues an action.
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
