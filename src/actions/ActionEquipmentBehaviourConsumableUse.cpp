/*
 * Carries an item, its consumable behaviour and a count from the constructor to a single game
 * effect.
 */
#include "actions/ActionEquipmentBehaviourConsumableUse.h"

#include "data/EquipmentBehaviourConsumable.h"
#include "data/IEquipment.h"
#include "gameeffects/GameEffectEquipmentBehaviourConsumableUse.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionEquipmentBehaviourConsumableUse::ActionEquipmentBehaviourConsumableUse(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourConsumable> behaviour,
    int items)
    : ActionEquipmentBehaviour(std::move(equipment), std::move(behaviour)),
      items(items)
{
}

void ActionEquipmentBehaviourConsumableUse::ManageGameEffects()
{
    // The count is passed on as given, with no check or clamping here, so a count of 0 still
    // creates an effect. Keeping the stock within its limits is left to that effect.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEquipmentBehaviourConsumableUse>(equipment, behaviour,
                                                                                            items));
}

} // namespace Cindral::Dungeon::Actions
