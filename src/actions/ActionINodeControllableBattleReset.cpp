/*
 * Walks the skills that NodeSkillCounters gives for the unit and applies a separate reset effect
 * for each, so the counts clear skill by skill. A null unit applies nothing.
 */
#include "actions/ActionINodeControllableBattleReset.h"

#include "entities/INodeControllable.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectISkillBattleReset.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableBattleReset::ActionINodeControllableBattleReset(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableBattleReset::ManageGameEffects()
{
    if (!item) return;
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillBattleReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
