#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include "blackbox/StandInCalls.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "gameeffects/GameEffectINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableRemove::TaskINodeBuffableRemove(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff,
                                                 std::optional<int> instanceNumber)
    : TaskItem(unit),
      buff(std::move(buff)),
      instanceNumber(instanceNumber)
{
}

Brasswick::Engine::Routine TaskINodeBuffableRemove::Execute()
{
    if (!item || !buff) co_return;
    Data::BuffContainer* buffs = item->FindBuffs();
    if (!buffs || !buffs->Has(buff, instanceNumber)) co_return;
    Blackbox::StandInCalls::Note("TaskINodeBuffableRemove " + buff->name);
    if (instanceNumber) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableRemove>(item, buff, instanceNumber));
        co_return;
    }
    // Each removal takes one entry, so the walk is bounded by what the unit held.
    for (std::size_t held = buffs->GetList().size(); held > 0 && buffs->Has(buff); --held) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableRemove>(item, buff));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
