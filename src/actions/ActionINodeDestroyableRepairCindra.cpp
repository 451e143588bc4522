#include "actions/ActionINodeDestroyableRepairCindra.h"

#include "actions/HitLifeChange.h"
#include "blackbox/StandInCalls.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableRepairCindra::ActionINodeDestroyableRepairCindra(Entities::INodeDestroyable* unit,
                                                                       std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : ActionItem(unit), hitInfo(std::move(hitInfo))
{
}

void ActionINodeDestroyableRepairCindra::ManageGameEffects()
{
    if (!item || !hitInfo) return;
    Blackbox::StandInCalls::Note("ActionINodeDestroyableRepairCindra " + Config::NodeName::Of(item));
    Entities::EntityLife* life = item->GetLife();
    if (!life) return;
    ApplyHitToLife(*life, *hitInfo, 1);
}

} // namespace Cindral::Dungeon::Actions
