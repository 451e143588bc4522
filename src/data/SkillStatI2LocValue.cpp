/*
 * Binds a value text to its skill and gives the derived value classes a shared path from that
 * skill to a targeting rule, its first value and a buff or debuff verdict. The skill is held
 * weakly, so a lookup starts by asking whether it still exists. A gap at any step is passed on as
 * null, and RangeState reads null as neutral.
 */
#include "data/SkillStatI2LocValue.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatI2LocValue::Initialize(const std::any& linkedObject)
{
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type:
    // a const or derived skill pointer binds nothing.
    const auto* linked = std::any_cast<Data::ISkill*>(&linkedObject);
    // The empty handle also drops an earlier binding when the new object does not fit.
    skill = linked && *linked ? (*linked)->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* SkillStatI2LocValue::GetSkill() const
{
    const auto held = skill.lock();
    // The handle owns a pointer to the skill, not the skill itself, and the lock ends with this
    // function, so the result is for immediate use and not for keeping.
    return held ? *held : nullptr;
}

std::shared_ptr<Data::SkillBehaviourTargetInfo> SkillStatI2LocValue::GetRule(const Data::ISkill* skill, int index)
{
    const auto target = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    return target ? target->GetInfo(index) : nullptr;
}

std::shared_ptr<Data::SkillBehaviourTargetInfoValue> SkillStatI2LocValue::GetFirstValue(const Data::ISkill* skill,
                                                                                         int index)
{
    const auto rule = GetRule(skill, index);
    return rule && !rule->values.empty() ? rule->values.front() : nullptr;
}

SkillStat::STATE SkillStatI2LocValue::RangeState(const Data::SkillBehaviourTargetInfoValue* value)
{
    if (!value) return SkillStat::STATE::NEUTRAL;
    const Brasswick::Utils::ValueRangeInt& raw = value->GetRawValue();
    const Brasswick::Utils::ValueRangeInt current = value->GetValue();
    // Because the lower ends are tested first, a raw 4 to 8 that becomes 3 to 9 is a DEBUFF
    // although its maximum rose.
    if (current.Min() < raw.Min() || current.Max() < raw.Max()) return SkillStat::STATE::DEBUFF;
    if (current.Min() > raw.Min() || current.Max() > raw.Max()) return SkillStat::STATE::BUFF;
    return SkillStat::STATE::NEUTRAL;
}

} // namespace Cindral::Dungeon::Attacks
