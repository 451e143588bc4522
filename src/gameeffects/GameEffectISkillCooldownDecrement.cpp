/*
 * Lowers a skill's cooldown by one each time it is applied.
 */
#include "gameeffects/GameEffectISkillCooldownDecrement.h"

#include "data/ISkill.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillCooldownDecrement::GameEffectISkillCooldownDecrement(std::shared_ptr<Data::ISkill> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectISkillCooldownDecrement::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    // The test keeps the value from going below zero: 2 becomes 1, 1 becomes 0, and 0 stays.
    if (data.cooldown > 0) data.cooldown -= 1;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
