/*
 * Passes the held skill to the unit container's Disable, after the base class has checked the unit
 * and container.
 */
#include "gameeffects/GameEffectINodeSkillableDisable.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Taken by value and moved, the shared pointer is stored without a second reference count change.
GameEffectINodeSkillableDisable::GameEffectINodeSkillableDisable(Entities::INodeSkillable* nodeSkillable,
                                                                 std::shared_ptr<Data::ISkill> skill)
    : GameEffectINodeSkillable(nodeSkillable),
      skill(std::move(skill))
{
}

void GameEffectINodeSkillableDisable::Apply()
{
    RequireSkills().Disable(skill);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
