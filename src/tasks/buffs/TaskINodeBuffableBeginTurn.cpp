/*
 * Runs a unit's begin-turn buff effects in two passes with opposite stop conditions, then the
 * BEGIN_TURN countdown of the base class. Dead is tested again before each effect, so what one
 * effect does to the unit decides how far the walk goes.
 */
#include "tasks/buffs/TaskINodeBuffableBeginTurn.h"

#include "data/BuffContainer.h"
#include "data/IBuffTriggerBeginTurnDead.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"
#include "entities/INodeBuffable.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/ITaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableBeginTurn::Execute()
{
    if (!item) co_return;
    if (const Data::BuffContainer* buffs = item->FindBuffs()) {
        for (const auto& held : buffs->Gets<Data::IBuffTriggerBeginTurnDead>()) {
            if (!Config::SearchAllConstraints::Dead(item)) break;
            // The aliasing pointer refers to the trigger's Buff but shares ownership with held, so
            // the object lives on while its effect holds it.
            if (held) co_yield RunEffect(held->GetTask(), std::shared_ptr<Data::Buff>(held, &held->GetBuff()));
        }
    }
    // The container is asked for again, since the effects above have run in between.
    if (const Data::BuffContainer* buffs = item->FindBuffs()) {
        for (const auto& held : buffs->Gets<Data::IBuffTriggerBeginTurnNotDead>()) {
            if (Config::SearchAllConstraints::Dead(item)) break;
            if (held) co_yield RunEffect(held->GetTask(), std::shared_ptr<Data::Buff>(held, &held->GetBuff()));
        }
    }
    co_yield DecreaseBuffsTurn(item, Data::Buff::DECREASE_BEHAVIOUR::BEGIN_TURN);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
