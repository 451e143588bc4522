#include "gameeffects/GameEffectEntityLifeDestroyArmor.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEntityLifeDestroyArmor::GameEffectEntityLifeDestroyArmor(Entities::EntityLife* item,
                                                                   Entities::EntityLife::TYPE type, int damage)
    : GameEffectItem(item), type(type), damage(damage)
{
}

void GameEffectEntityLifeDestroyArmor::Apply()
{
    // Add with minus the damage, safe for the lowest int.
    Require(item, "life").Decrease(type, damage);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
