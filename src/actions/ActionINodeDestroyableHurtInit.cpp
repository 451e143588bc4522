#include "actions/ActionINodeDestroyableHurtInit.h"

#include "blackbox/StandInCalls.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurtInit::ActionINodeDestroyableHurtInit(Entities::INodeDestroyable* unit,
                                                               std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : ActionItem(unit), hitInfo(std::move(hitInfo))
{
}

void ActionINodeDestroyableHurtInit::ManageGameEffects()
{
    if (!item || !hitInfo) return;
    Blackbox::StandInCalls::Note("ActionINodeDestroyableHurtInit " + Config::NodeName::Of(item));
    Entities::EntityLife* life = item->GetLife();
    if (!life) return;
    const Grids::HitInfoValues& values = hitInfo->GetClampedValues();
    for (const auto type : Grids::HitInfoValues::Order) {
        if (values.Contains(type)) life->Add(type, -values.Get(type));
    }
}

} // namespace Cindral::Dungeon::Actions
