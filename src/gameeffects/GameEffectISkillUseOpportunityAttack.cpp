/*
 * Sets the flag in a skill's data that its opportunity attack has been made.
 */
#include "gameeffects/GameEffectISkillUseOpportunityAttack.h"

#include "data/ISkill.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillUseOpportunityAttack::GameEffectISkillUseOpportunityAttack(std::shared_ptr<Data::ISkill> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectISkillUseOpportunityAttack::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    // The flag holds until the turn reset effect clears it, and no use counter changes here.
    data.hasOpportunityAttack = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
