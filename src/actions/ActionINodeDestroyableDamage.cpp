#include "actions/ActionINodeDestroyableDamage.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableDamage::ActionINodeDestroyableDamage(Entities::INodeDestroyable* unit,
                                                           std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                           Data::ISkill* skill)
    : ActionItem(unit), hitInfo(std::move(hitInfo)), skill(skill)
{
}

ActionINodeDestroyableDamage& ActionINodeDestroyableDamage::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

ActionINodeDestroyableDamage& ActionINodeDestroyableDamage::SetDisableDialogDamage(bool value)
{
    disableDialogDamage = value;
    return *this;
}

void ActionINodeDestroyableDamage::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeDestroyableDamage " + Config::NodeName::Of(item) +
                                 (disableDialog ? " noDialog" : "") + (disableDialogDamage ? " noDialogDamage" : ""));
}

} // namespace Cindral::Dungeon::Actions
