/*
 * Zeroes the per-turn use count in the item's default data, so a repeated Apply changes nothing
 * more; a missing item raises a GameEffectError instead.
 */
#include "gameeffects/GameEffectIEquipmentResetNbUseInTurn.h"

#include "data/IEquipment.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectIEquipmentResetNbUseInTurn::GameEffectIEquipmentResetNbUseInTurn(std::shared_ptr<Data::IEquipment> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectIEquipmentResetNbUseInTurn::Apply()
{
    Require(item, "equipment").GetDefaultData().nbUseInTurn = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
