/*
 * Passes the maximum reach through the owner's range modifiers and leaves the minimum out of them.
 * With no skill, owner or attribute container, the stored maximum is used and only the floor at
 * zero applies.
 */
#include "data/SkillBehaviourTargetInfoModifierRangeDistance.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeRange.h"
#include "data/ISkill.h"
#include "data/ISkillable.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

Brasswick::Utils::ValueRangeFloat SkillBehaviourTargetInfoModifierRangeDistance::GetRange(
    ISkill* skill, const Brasswick::Utils::ValueRangeFloat& range) const
{
    float max = range.Max();
    ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    // A container is found only by way of the skill, so the block may dereference `skill`
    // unchecked.
    if (AttributeModifierContainer* attributes = owner ? owner->FindAttributes() : nullptr) {
        AttributeRange reach;
        reach.SetValue(max);
        const auto modifiers = attributes->GetModifiers<AttributeRange>();
        reach.ApplyModifiers(&modifiers, &skill->GetConstraints());
        max = reach.GetRawValue();
    }
    return {std::max(0.0f, range.Min()), std::max(0.0f, max)};
}

} // namespace Cindral::Dungeon::Data
