/*
 * Applies the use-count reset to the held item. ActionIEquipmentResetNbUseInTurn applies the same
 * effect class, so a change to that effect reaches both actions.
 */
#include "actions/ActionIEquipmentReset.h"

#include "data/IEquipment.h"
#include "gameeffects/GameEffectIEquipmentResetNbUseInTurn.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionIEquipmentReset::ActionIEquipmentReset(std::shared_ptr<Data::IEquipment> item) : ActionItem(std::move(item)) {}

void ActionIEquipmentReset::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIEquipmentResetNbUseInTurn>(item));
}

} // namespace Cindral::Dungeon::Actions
