/*
 * Adds to the count that GameEffectIEquipmentResetNbUseInTurn zeroes, so each Apply counts again:
 * from 1 with nbUse 2 it gives 3, then 5.
 */
#include "gameeffects/GameEffectIEquipmentUse.h"

#include "data/IEquipment.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectIEquipmentUse::GameEffectIEquipmentUse(std::shared_ptr<Data::IEquipment> item, int nbUse)
    : GameEffectItem(std::move(item)),
      nbUse(nbUse)
{
}

void GameEffectIEquipmentUse::Apply()
{
    Require(item, "equipment").GetDefaultData().nbUseInTurn += nbUse;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
