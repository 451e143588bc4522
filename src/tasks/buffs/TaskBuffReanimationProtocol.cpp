#include "tasks/buffs/TaskBuffReanimationProtocol.h"

#include "blackbox/StandInCalls.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffReanimationProtocol::Execute()
{
    auto protocol = std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(GetBuff());
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    if (!protocol || !unit || protocol->reanimationCount >= protocol->reanimationMax ||
        !Config::SearchINodeDestroyableConstraints::Dead(unit)) {
        co_return;
    }
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskBuffReanimationProtocol " + Config::NodeName::Of(unit) + " " +
                                 std::to_string(protocol->reanimationCount + 1) + "/" +
                                 std::to_string(protocol->reanimationMax));
    if (Entities::INodeExtensions::IsKyrathiBoss(unit)) {
        if (Entities::EntityLife* life = unit->GetLife()) life->SetMax(Entities::EntityLife::TYPE::HEALTH, protocol->reanimationHeal);
    }
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(unit, protocol->reanimationHeal));
    ++protocol->reanimationCount;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
