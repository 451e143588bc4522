/*
 * Holds the steps shared by the begin-turn, end-turn and base-attack ticks. DecreaseBuffsTurn
 * picks the buffs that count at one moment and gives each to DecreaseTurn, which hands a used-up
 * one to TaskINodeBuffableRemove.
 */
#include "tasks/buffs/TaskINodeBuffableTick.h"

#include "actions/ActionINodeBuffableEndTurn.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableTick::DecreaseTurn(Entities::INodeBuffable* entity, std::shared_ptr<Data::Buff> held)
{
    AddAction(std::make_shared<Actions::ActionINodeBuffableEndTurn>(entity, held));
    // This reads the count as the action leaves it, so the action has to come first: a buff at 1
    // reaches 0 and is removed, one at 2 stays with 1.
    if (held->nbTurn != 0) co_return;
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(entity, held, held->instanceNumber));
}

Brasswick::Engine::Routine TaskINodeBuffableTick::DecreaseBuffsTurn(Entities::INodeBuffable* entity,
                                                                    Data::Buff::DECREASE_BEHAVIOUR rule)
{
    const Data::BuffContainer* buffs = entity ? entity->FindBuffs() : nullptr;
    if (!buffs) co_return;
    for (const auto& held : buffs->Gets()) {
        if (!held || held->nbTurn == -1 || held->decreaseBehaviour != rule) continue;
        co_yield DecreaseTurn(entity, held);
    }
}

Brasswick::Engine::Routine TaskINodeBuffableTick::RunEffect(std::shared_ptr<ITaskBuff> effect, std::shared_ptr<Data::Buff> buff)
{
    // A trigger may supply no task; its buff then simply has no effect at this moment.
    if (!effect) co_return;
    effect->SetNodeBuffable(item);
    effect->SetBuff(std::move(buff));
    co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(std::move(effect)));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
