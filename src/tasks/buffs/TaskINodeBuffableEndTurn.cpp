/*
 * Runs a unit's end-turn buff effects one at a time, testing for death before each, then passes
 * the END_TURN countdown to the base class.
 */
#include "tasks/buffs/TaskINodeBuffableEndTurn.h"

#include "data/BuffContainer.h"
#include "data/IBuffTriggerEndTurnNotDead.h"
#include "entities/INodeBuffable.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/ITaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableEndTurn::Execute()
{
    if (!item) co_return;
    if (const Data::BuffContainer* buffs = item->FindBuffs()) {
        for (const auto& held : buffs->Gets<Data::IBuffTriggerEndTurnNotDead>()) {
            if (Config::SearchAllConstraints::Dead(item)) break;
            if (held) co_yield RunEffect(held->GetTask(), std::shared_ptr<Data::Buff>(held, &held->GetBuff()));
        }
    }
    // Stands outside the walk, so it's also reached after a break.
    co_yield DecreaseBuffsTurn(item, Data::Buff::DECREASE_BEHAVIOUR::END_TURN);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
