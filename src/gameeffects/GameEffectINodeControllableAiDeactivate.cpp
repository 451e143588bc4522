/*
 * Turns off what GameEffectINodeControllableAIActivate turns on, through the same setter; a null
 * unit raises a GameEffectError first.
 */
#include "gameeffects/GameEffectINodeControllableAiDeactivate.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableAiDeactivate::GameEffectINodeControllableAiDeactivate(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableAiDeactivate::Apply()
{
    Require(item, "unit").SetAiActivated(false);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
