/*
 * Keeps a hit's raw range and turns it into the dealt range on request. Initialize stores the
 * skill handle and tells the modifier the damage type; GetValue later passes the current skill, or
 * null, and the raw range to that modifier.
 */
#include "data/SkillBehaviourTargetInfoValue.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTargetInfoValueModifierDefault.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfoValue::SkillBehaviourTargetInfoValue() = default;

SkillBehaviourTargetInfoValue::SkillBehaviourTargetInfoValue(Brasswick::Utils::ValueRangeInt value,
                                                             Grids::DamageConstant::DAMAGE_TYPE type)
    : value(value), type(type)
{
}

SkillBehaviourTargetInfoValue::~SkillBehaviourTargetInfoValue() = default;

void SkillBehaviourTargetInfoValue::Initialize(SkillBehaviourTargetInfo* rule, ISkill* bound)
{
    behaviourTargetInfo = rule;
    skill = bound ? bound->GetHandle() : std::weak_ptr<ISkill* const>{};
    // The type is copied at this moment only: a modifier or type assigned later needs another
    // Initialize to match.
    if (valueModifier) valueModifier->Initialize(type);
}

Brasswick::Utils::ValueRangeInt SkillBehaviourTargetInfoValue::GetValue() const
{
    // The default made here is not told the type, which it does not read. The slot is mutable so
    // that this const getter can fill it.
    if (!valueModifier) valueModifier = std::make_shared<SkillBehaviourTargetInfoValueModifierDefault>();
    return valueModifier->GetValue(GetSkill(), value);
}

ISkill* SkillBehaviourTargetInfoValue::GetSkill() const
{
    const std::shared_ptr<ISkill* const> held = skill.lock();
    return held ? *held : nullptr;
}

void SkillBehaviourTargetInfoValue::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("valueModifier", valueModifier);
    archive.Field("value", value);
    archive.Field("type", type);
}

} // namespace Cindral::Dungeon::Data
