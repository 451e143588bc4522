/*
 * Passes the held skill to the unit container's Remove, which also deals with the enabled and
 * disabled lists.
 */
#include "gameeffects/GameEffectINodeSkillableRemove.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeSkillableRemove::GameEffectINodeSkillableRemove(Entities::INodeSkillable* nodeSkillable,
                                                               std::shared_ptr<Data::ISkill> skill)
    : GameEffectINodeSkillable(nodeSkillable),
      skill(std::move(skill))
{
}

// The effect's own shared pointer keeps the skill alive even after the container has let go of it.
void GameEffectINodeSkillableRemove::Apply()
{
    RequireSkills().Remove(skill);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
