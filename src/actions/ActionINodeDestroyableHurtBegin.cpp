#include "actions/ActionINodeDestroyableHurtBegin.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurtBegin::ActionINodeDestroyableHurtBegin(Entities::INodeDestroyable* unit,
                                                                 std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                                 Entities::NodeConfig::EVENT eventName)
    : ActionItem(unit), hitInfo(std::move(hitInfo)), eventName(eventName)
{
}

void ActionINodeDestroyableHurtBegin::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeDestroyableHurtBegin " + Config::NodeName::Of(item) + " " +
                                 Entities::NodeConfig::ToString(eventName));
}

} // namespace Cindral::Dungeon::Actions
