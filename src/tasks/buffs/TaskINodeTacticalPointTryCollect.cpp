#include "tasks/buffs/TaskINodeTacticalPointTryCollect.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointTryCollect::Execute()
{
    auto* node = dynamic_cast<Entities::INode*>(collectable);
    Entities::Node* base = node ? node->Get() : nullptr;
    Blackbox::StandInCalls::Note("TaskINodeTacticalPointTryCollect " +
                                 (base && base->GetGameObject() ? base->GetGameObject()->Name() : std::string("none")));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
