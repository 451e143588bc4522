/*
 * Sets the broken flag in the data record of a breakable behaviour, reached through the base class
 * that receives the equipment and behaviour.
 */
#include "gameeffects/GameEffectEquipmentBehaviourBreakableBreak.h"

#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourBreakableData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEquipmentBehaviourBreakableBreak::GameEffectEquipmentBehaviourBreakableBreak(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourBreakable> behaviour,
    bool breakValue)
    : GameEffectIEquipmentBehaviour(std::move(equipment), std::move(behaviour)),
      breakValue(breakValue)
{
}

void GameEffectEquipmentBehaviourBreakableBreak::Apply()
{
    // The template argument picks the record type; RequireData returns a reference, so the flag is
    // changed in place.
    RequireData<Data::EquipmentBehaviourBreakableData>().isBroken = breakValue;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
