/*
 * Ends a skill's cooldown in one step, whatever is left of it.
 */
#include "gameeffects/GameEffectISkillCooldownReset.h"

#include "data/ISkill.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillCooldownReset::GameEffectISkillCooldownReset(std::shared_ptr<Data::ISkill> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectISkillCooldownReset::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    // A cooldown of 3 drops straight to 0, while the use counters stay unchanged.
    data.cooldown = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
