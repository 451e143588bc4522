/*
 * Decides in two steps whether a skill can be used: a passive one is refused first, then the
 * skill's info is asked and only the result NONE passes.
 */
#include "helpers/SearchISkillConstraints.h"

#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourType.h"

namespace Cindral::Config {

bool SearchISkillConstraints::Usable(Dungeon::Data::ISkill* skill)
{
    using Dungeon::Data::SkillBehaviourType;
    // The skill itself must not be null. One without behaviour types counts as not passive, while
    // one without info is never usable.
    const SkillBehaviourType* types = skill->GetBehaviourType();
    if (types && types->Is(SkillBehaviourType::TYPE::PASSIVE)) return false;
    const Dungeon::Data::ISkillInfo* info = skill->GetInfo();
    return info && info->CanUse(false) == Dungeon::Data::ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Config
