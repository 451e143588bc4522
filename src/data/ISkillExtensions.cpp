/*
 * Answers targeting, damage and aggro questions from a skill's behaviours; a missing behaviour
 * yields null, NONE or false instead of an error.
 */
#include "data/ISkillExtensions.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourType.h"

namespace Cindral::Dungeon::Data {

const SkillBehaviourTargetInfoValue* ISkillExtensions::GetTargetValue(const ISkill& skill, std::size_t index)
{
    const auto target = skill.Get<SkillBehaviourTarget>();
    // With two rules, index 2 is already out of range and gives null.
    if (!target || index >= target->targetInfos.size()) return nullptr;
    const auto& rule = target->targetInfos[index];
    // Later values of the rule are ignored; a null rule or an empty list gives null.
    return rule && !rule->values.empty() ? rule->values.front().get() : nullptr;
}

Grids::DamageConstant::DAMAGE_TYPE ISkillExtensions::GetDamageType(const ISkill& skill)
{
    using TYPE = SkillBehaviourType::TYPE;
    const SkillBehaviourType* types = skill.GetBehaviourType();
    const bool attack = types && (types->Is(TYPE::ATTACK_MELEE) || types->Is(TYPE::ATTACK_RANGE));
    // Values are looked up for attacks alone, so a skill of neither attack kind reports NONE even
    // when its target rules hold values.
    const SkillBehaviourTargetInfoValue* value = attack ? GetFirstTargetValue(skill) : nullptr;
    return value ? value->type : Grids::DamageConstant::DAMAGE_TYPE::NONE;
}

bool ISkillExtensions::UseAggroMeleeRule(const ISkill& skill)
{
    using TYPE = SkillBehaviourType::TYPE;
    const SkillBehaviourType* types = skill.GetBehaviourType();
    // A skill that is both melee and ranged still falls under the rule; IGNORE_MELEE_RULE
    // overrides the ranged kind.
    return types && types->Is(TYPE::ATTACK_RANGE) && !types->Is(TYPE::IGNORE_MELEE_RULE);
}

} // namespace Cindral::Dungeon::Data
