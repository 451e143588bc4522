#include "gameeffects/GameEffectEntityLifeDestroyArmor.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEntityLifeDestroyArmor::GameEffectEntityLifeDestroyArmor(Entities::EntityLife* item,
                                                                   Entities::EntityLife::TYPE type, int damage)
    : GameEffectItem(item), type(type), damage(damage)
{
}

void GameEffectEntityLifeDestroyArmor::Apply()
{
    Require(item, "life").Add(type, -damage);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
