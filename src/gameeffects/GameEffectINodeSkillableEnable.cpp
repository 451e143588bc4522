/*
 * Passes the held skill to the unit container's Enable, after the base class has checked the unit
 * and container.
 */
#include "gameeffects/GameEffectINodeSkillableEnable.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeSkillableEnable::GameEffectINodeSkillableEnable(Entities::INodeSkillable* nodeSkillable,
                                                               std::shared_ptr<Data::ISkill> skill)
    : GameEffectINodeSkillable(nodeSkillable),
      skill(std::move(skill))
{
}

// The container is looked up on each Apply, not at construction, so it is the unit's current one.
void GameEffectINodeSkillableEnable::Apply()
{
    RequireSkills().Enable(skill);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
