/*
 * Turns AI control on, the reverse of GameEffectINodeControllableAiDeactivate; a null unit raises
 * a GameEffectError and nothing is set.
 */
#include "gameeffects/GameEffectINodeControllableAIActivate.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableAIActivate::GameEffectINodeControllableAIActivate(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableAIActivate::Apply()
{
    Require(item, "unit").SetAiActivated(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
