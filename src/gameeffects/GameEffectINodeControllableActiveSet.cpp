/*
 * Serves both directions with one class: the public `active` is read at Apply, so a change made to
 * it before then still counts.
 */
#include "gameeffects/GameEffectINodeControllableActiveSet.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableActiveSet::GameEffectINodeControllableActiveSet(Entities::INodeControllable* item,
                                                                           bool active)
    : GameEffectItem(item), active(active)
{
}

void GameEffectINodeControllableActiveSet::Apply()
{
    Require(item, "unit").SetActive(active);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
