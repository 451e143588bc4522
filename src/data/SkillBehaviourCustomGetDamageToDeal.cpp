/*
 * Takes a skill's damage range and damage type from one chosen targeting rule. Both getters go
 * through Value(), so they agree on which value counts and on when there is none.
 */
#include "data/SkillBehaviourCustomGetDamageToDeal.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

// The pointer is borrowed from the rule's list, so use it at once and do not keep it.
const SkillBehaviourTargetInfoValue* SkillBehaviourCustomGetDamageToDeal::Value() const
{
    const ISkill* skill = GetSkill();
    const auto target = skill ? skill->Get<SkillBehaviourTarget>() : nullptr;
    const auto rule = target ? target->GetInfo(indexTargetInfo) : nullptr;
    if (!rule || rule->values.empty()) return nullptr;
    // A null first element comes out as null too, which the getters treat like a missing value.
    return rule->values.front().get();
}

std::optional<Brasswick::Utils::ValueRangeInt> SkillBehaviourCustomGetDamageToDeal::GetDamageToDeal() const
{
    const SkillBehaviourTargetInfoValue* value = Value();
    if (!value) return std::nullopt;
    return value->GetValue();
}

Grids::DamageConstant::DAMAGE_TYPE SkillBehaviourCustomGetDamageToDeal::GetDamageTypeToDeal() const
{
    const SkillBehaviourTargetInfoValue* value = Value();
    return value ? value->GetDamageType() : Grids::DamageConstant::DAMAGE_TYPE::NONE;
}

void SkillBehaviourCustomGetDamageToDeal::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("indexTargetInfo", indexTargetInfo);
}

} // namespace Cindral::Dungeon::Data
