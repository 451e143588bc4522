/*
 * Puts the spirit level in a Vessant behaviour's data record back to 0; the base class receives
 * the equipment and behaviour needed to find that record.
 */
#include "gameeffects/GameEffectEquipmentBehaviourVessantReset.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEquipmentBehaviourVessantReset::GameEffectEquipmentBehaviourVessantReset(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour)
    : GameEffectIEquipmentBehaviour(std::move(equipment), std::move(behaviour))
{
}

void GameEffectEquipmentBehaviourVessantReset::Apply()
{
    // The old level is not read, so applying the effect twice leaves the same result.
    RequireData<Data::EquipmentBehaviourVessantData>().spiritLevel = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
