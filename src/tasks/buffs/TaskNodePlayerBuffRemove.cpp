/*
 * Removes a side's buff in two stages, first from the side and then from its active units, using
 * TaskINodeBuffableRemove for both. The side's container decides whether anything happens at all.
 */
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerBuffRemove::TaskNodePlayerBuffRemove(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff)
    : side(side), buff(std::move(buff))
{
}

TaskNodePlayerBuffRemove::~TaskNodePlayerBuffRemove() = default;

Brasswick::Engine::Routine TaskNodePlayerBuffRemove::Execute()
{
    if (!side || !buff) {
        // With both missing the message says "no side", as the side is tested first.
        Brasswick::Engine::Log::Warning(std::string("[TaskNodePlayerBuffRemove] ") + (side ? "no buff" : "no side") +
                                        "; nothing taken off");
        co_return;
    }
    const Data::BuffContainer* held = side->FindBuffs();
    // This has to be asked before the side's own removal, which takes away the very copy it looks
    // for.
    if (!held || !held->Has(buff)) co_return;
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(side, buff));
    for (Entities::INodeBuffable* unit : Config::SearchINodeBuffableFactory::GetAllActive(side)) {
        // The side can turn up among its own buffables, and its copy has already been handled
        // above.
        if (!unit || unit == side) continue;
        co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(unit, buff));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
