/*
 * Sets or clears a side's Raggants target through one effect.
 */
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"

#include "gameeffects/GameEffectNodePlayerRaggantsTargetSet.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodePlayerRaggantsTargetSet::ManageGameEffects()
{
    // Only the side is required: a null nodeBuffable is a valid request and must reach the effect.
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerRaggantsTargetSet>(item, nodeBuffable));
}

} // namespace Cindral::Dungeon::Battle::Actions
