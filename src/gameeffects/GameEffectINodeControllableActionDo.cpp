/*
 * Calls DoAction once per Apply, so applying the same effect twice counts two actions;
 * GameEffectINodeControllableActionReset takes the count back.
 */
#include "gameeffects/GameEffectINodeControllableActionDo.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableActionDo::GameEffectINodeControllableActionDo(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableActionDo::Apply()
{
    Require(item, "unit").DoAction();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
