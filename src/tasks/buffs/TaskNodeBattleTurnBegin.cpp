/*
 * Adds reset and cooldown actions for a controllable node and a reset action for a hacker node,
 * while a destroyable node is handed to TaskBattleRevive as a task of its own. The overloads keep
 * no state between them.
 */
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"

#include "actions/ActionINodeControllableSkillCooldownDecrement.h"
#include "actions/ActionINodeControllableTurnReset.h"
#include "actions/ActionINodeHackerTurnReset.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeHacker.h"
#include "tasks/battle/TaskBattleRevive.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeBattleTurnBegin::Execute(Entities::INodeControllable* component)
{
    AddAction(std::make_shared<Actions::ActionINodeControllableSkillCooldownDecrement>(component));
    AddAction(std::make_shared<Actions::ActionINodeControllableTurnReset>(component));
    // A body without co_await or co_yield needs this co_return to be a coroutine; without it the
    // function would have to return a Routine itself.
    co_return;
}

Brasswick::Engine::Routine TaskNodeBattleTurnBegin::Execute(Entities::INodeDestroyable* component)
{
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleRevive>(component));
}

Brasswick::Engine::Routine TaskNodeBattleTurnBegin::Execute(Entities::INodeHacker* component)
{
    AddAction(std::make_shared<Actions::ActionINodeHackerTurnReset>(component));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
