/*
 * Turns a damage into a negative addition on one pool of an EntityLife.
 */
#include "gameeffects/GameEffectEntityLifeDamage.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEntityLifeDamage::GameEffectEntityLifeDamage(Entities::EntityLife* item, Entities::EntityLife::TYPE type,
                                                       int damage)
    : GameEffectItem(item), type(type), damage(damage)
{
}

void GameEffectEntityLifeDamage::Apply()
{
    // The sign is flipped because Add expects a gain: a damage of 5 adds -5.
    Require(item, "life").Add(type, -damage);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
