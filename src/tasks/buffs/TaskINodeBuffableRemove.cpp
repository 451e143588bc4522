/*
 * Takes one buff off its holder through an action, then runs the remove effect if the buff's class
 * has one. The ticks and TaskINodeBuffableUse come here once a count has run out.
 */
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include "actions/ActionINodeBuffableRemove.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerRemove.h"
#include "tasks/buffs/ITaskBuff.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableRemove::TaskINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff,
                                                 std::optional<int> instanceNumber)
    : TaskINodeBuffable(nodeBuffable),
      buff(std::move(buff)),
      instanceNumber(instanceNumber)
{
}

Brasswick::Engine::Routine TaskINodeBuffableRemove::Execute()
{
    Data::BuffContainer* held = Usable(buff, "TaskINodeBuffableRemove");
    // Has gets the same buff and instance number as the action below, so the remove effect can't
    // run for a buff that wasn't held.
    if (!held || !held->Has(buff, instanceNumber)) co_return;
    AddAction(std::make_shared<Actions::ActionINodeBuffableRemove>(item, buff, instanceNumber));
    if (auto* trigger = dynamic_cast<Data::IBuffTriggerRemove*>(buff.get())) {
        if (auto effect = trigger->GetTask()) {
            // The effect must know its holder and buff before it runs.
            effect->SetNodeBuffable(item);
            effect->SetBuff(buff);
            co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(effect));
        }
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
