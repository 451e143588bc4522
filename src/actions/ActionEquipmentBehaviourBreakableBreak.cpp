/*
 * Carries an item, its breakable behaviour and a flag from the constructor to a single game
 * effect.
 */
#include "actions/ActionEquipmentBehaviourBreakableBreak.h"

#include "data/EquipmentBehaviourBreakable.h"
#include "data/IEquipment.h"
#include "gameeffects/GameEffectEquipmentBehaviourBreakableBreak.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

// Both pointers are moved into the base class, so the action shares ownership and keeps the item
// and its behaviour alive until it runs.
ActionEquipmentBehaviourBreakableBreak::ActionEquipmentBehaviourBreakableBreak(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourBreakable> behaviour,
    bool breakValue)
    : ActionEquipmentBehaviour(std::move(equipment), std::move(behaviour)),
      breakValue(breakValue)
{
}

void ActionEquipmentBehaviourBreakableBreak::ManageGameEffects()
{
    // One effect serves both directions, as the flag alone tells it which is meant.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEquipmentBehaviourBreakableBreak>(equipment, behaviour,
                                                                                             breakValue));
}

} // namespace Cindral::Dungeon::Actions
