/*
 * Walks the unit's skills as listed by NodeSkillCounters and applies one cooldown decrement effect
 * per skill.
 */
#include "actions/ActionINodeControllableSkillCooldownDecrement.h"

#include "entities/INodeControllable.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectISkillCooldownDecrement.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableSkillCooldownDecrement::ActionINodeControllableSkillCooldownDecrement(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableSkillCooldownDecrement::ManageGameEffects()
{
    // Checked before the lookup, which is handed the unit itself; without a unit no effect is
    // applied.
    if (!item) return;
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownDecrement>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
