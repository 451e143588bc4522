/*
 * Adds the held skill to the unit's skill container, reached through the base class's checked
 * lookup.
 */
#include "gameeffects/GameEffectINodeSkillableAdd.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The shared pointer is moved into the member, so the effect keeps the skill alive until applied.
GameEffectINodeSkillableAdd::GameEffectINodeSkillableAdd(Entities::INodeSkillable* nodeSkillable,
                                                         std::shared_ptr<Data::ISkill> skill)
    : GameEffectINodeSkillable(nodeSkillable),
      skill(std::move(skill))
{
}

void GameEffectINodeSkillableAdd::Apply()
{
    RequireSkills().Add(skill);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
