/*
 * Applies the same reset effect as ActionIEquipmentReset, under a separate action type, so code
 * that looks at the type can tell the two moments apart. The action shares ownership of the item.
 */
#include "actions/ActionIEquipmentResetNbUseInTurn.h"

#include "data/IEquipment.h"
#include "gameeffects/GameEffectIEquipmentResetNbUseInTurn.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionIEquipmentResetNbUseInTurn::ActionIEquipmentResetNbUseInTurn(std::shared_ptr<Data::IEquipment> item)
    : ActionItem(std::move(item))
{
}

void ActionIEquipmentResetNbUseInTurn::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIEquipmentResetNbUseInTurn>(item));
}

} // namespace Cindral::Dungeon::Actions
