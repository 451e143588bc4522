#include "data/ISkillExtensions.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"

namespace Cindral::Dungeon::Data {

const SkillBehaviourTarget::Value* ISkillExtensions::GetTargetValue(const ISkill& skill, std::size_t index)
{
    const auto target = skill.Get<SkillBehaviourTarget>();
    if (!target || index >= target->rules.size()) return nullptr;
    const auto& values = target->rules[index].values;
    return values.empty() ? nullptr : &values.front();
}

Grids::DamageConstant::DAMAGE_TYPE ISkillExtensions::GetDamageType(const ISkill& skill)
{
    using TYPE = SkillBehaviourType::TYPE;
    const SkillBehaviourType* types = skill.GetBehaviourType();
    const bool attack = types && (types->Is(TYPE::ATTACK_MELEE) || types->Is(TYPE::ATTACK_RANGE));
    const SkillBehaviourTarget::Value* value = attack ? GetFirstTargetValue(skill) : nullptr;
    return value ? value->type : Grids::DamageConstant::DAMAGE_TYPE::NONE;
}

bool ISkillExtensions::UseAggroMeleeRule(const ISkill& skill)
{
    using TYPE = SkillBehaviourType::TYPE;
    const SkillBehaviourType* types = skill.GetBehaviourType();
    return types && types->Is(TYPE::ATTACK_RANGE) && !types->Is(TYPE::IGNORE_MELEE_RULE);
}

} // namespace Cindral::Dungeon::Data
