#include "actions/ActionINodeDestroyableHurt.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurt::ActionINodeDestroyableHurt(Entities::INodeDestroyable* unit, Entities::NodeConfig::TRIGGER trigger,
                                                       std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : ActionItem(unit), trigger(trigger), hitInfo(std::move(hitInfo))
{
}

void ActionINodeDestroyableHurt::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeDestroyableHurt " + Config::NodeName::Of(item) + " " +
                                 Entities::NodeConfig::ToString(trigger));
}

} // namespace Cindral::Dungeon::Actions
