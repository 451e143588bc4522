/*
 * Ends the unit's turn by applying a game effect directly. OnUpdate replaces the inherited one
 * without calling it, so IsFailure isn't consulted and even a missing unit yields Success.
 */
#include "ai/ActionINodeControllableForceEndTurn.h"

#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectINodeControllableTurnEnd.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus ActionINodeControllableForceEndTurn::OnUpdate()
{
    if (auto* unit = dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get())) {
        Blackbox::GameEffects::GameEffectINodeControllableTurnEnd(unit).Apply();
    }
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
