/*
 * Carries an item and a use count to the game effect that records the uses. The count is not
 * checked here: zero or a negative number reaches the effect as given.
 */
#include "actions/ActionIEquipmentUse.h"

#include "data/IEquipment.h"
#include "gameeffects/GameEffectIEquipmentUse.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionIEquipmentUse::ActionIEquipmentUse(std::shared_ptr<Data::IEquipment> item, int nbUse)
    : ActionItem(std::move(item)),
      nbUse(nbUse)
{
}

void ActionIEquipmentUse::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIEquipmentUse>(item, nbUse));
}

} // namespace Cindral::Dungeon::Actions
