/*
 * Starts a turn afresh in two layers: one effect resets the unit's own turn state, then one effect
 * per skill resets what that skill keeps for the turn.
 */
#include "actions/ActionINodeControllableTurnReset.h"

#include "entities/INodeControllable.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectINodeControllableTurnReset.h"
#include "gameeffects/GameEffectISkillTurnReset.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableTurnReset::ActionINodeControllableTurnReset(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableTurnReset::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeControllableTurnReset>(item));
    // The unit's effect does not stand in for these: a listed skill gets its own reset.
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
