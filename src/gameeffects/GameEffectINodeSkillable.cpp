/*
 * Gives the skill effects derived from this base one shared, checked way to reach a unit's skill
 * container.
 */
#include "gameeffects/GameEffectINodeSkillable.h"

#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

Data::SkillContainer& GameEffectINodeSkillable::RequireSkills() const
{
    // The inner Require runs first, so a missing unit is reported before its container is looked
    // up.
    return Require(Require(nodeSkillable, "skillable node").FindSkills(), "skill container");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
