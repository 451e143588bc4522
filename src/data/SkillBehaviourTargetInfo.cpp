/*
 * Binds a targeting rule to a live skill, then answers a target search from the rule's fields.
 * Initialize passes the skill on to the values and gives the area a callback into GetRange, which
 * hands the stored range and the current skill to the range modifier each time the area asks. The
 * skill is reached through a weak handle, so whatever needs it must cope with null.
 */
#include "data/SkillBehaviourTargetInfo.h"

#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfoModifierRangeDefault.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "grid/AreaRange.h"
#include "grid/TargetSearchConstraint.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfo::SkillBehaviourTargetInfo() = default;
SkillBehaviourTargetInfo::~SkillBehaviourTargetInfo() = default;

void SkillBehaviourTargetInfo::Initialize(const SkillBehaviourTarget& target)
{
    // Must come before the value loop, which passes on whatever GetSkill returns at that point.
    SetSkill(target.GetSkill());
    // The area belongs to this rule (copied with it), so it may call back into it.
    if (areaRange) {
        areaRange->Initialize([this](const Brasswick::Utils::ValueRangeFloat& range) { return GetRange(range); });
    }
    for (const auto& value : values) {
        if (value) value->Initialize(this, GetSkill());
    }
}

Brasswick::Utils::ValueRangeFloat SkillBehaviourTargetInfo::GetRange(const Brasswick::Utils::ValueRangeFloat& range)
{
    // The default goes into the same field that Serialize handles, so a rule used once no longer
    // has an empty modifier slot.
    if (!rangeModifier) rangeModifier = std::make_shared<SkillBehaviourTargetInfoModifierRangeDefault>();
    return rangeModifier->GetRange(GetSkill(), range);
}

ISkill* SkillBehaviourTargetInfo::GetSkill() const
{
    const std::shared_ptr<ISkill* const> held = skill.lock();
    return held ? *held : nullptr;
}

void SkillBehaviourTargetInfo::SetSkill(ISkill* bound)
{
    // Null clears the binding. Only the rule changes here: values keep the handle they took in
    // Initialize, while the area's callback looks the skill up anew and follows the change.
    skill = bound ? bound->GetHandle() : std::weak_ptr<ISkill* const>{};
}

ISkill* SkillBehaviourTargetInfo::SkillOf(const Grids::ITargetResearcher* rule)
{
    // The cast is made on what Get returns, not on the researcher passed in, so an object that
    // answers Get with a skill's rule is resolved to that rule.
    const auto* skillRule = rule ? dynamic_cast<const SkillBehaviourTargetInfo*>(rule->Get()) : nullptr;
    return skillRule ? skillRule->GetSkill() : nullptr;
}

bool SkillBehaviourTargetInfo::ContainsHitBehaviours(Grids::DamageConstant::HIT_BEHAVIOURS behaviour) const
{
    return hitBehaviours && std::find(hitBehaviours->begin(), hitBehaviours->end(), behaviour) != hitBehaviours->end();
}

std::vector<const Grids::IHitInfoDamage*> SkillBehaviourTargetInfo::GetValues() const
{
    std::vector<const Grids::IHitInfoDamage*> result;
    result.reserve(values.size());
    // Entry i stands for values[i]. The pointers are borrowed and last only as long as the rule
    // keeps those values.
    for (const auto& value : values) result.push_back(value.get());
    return result;
}

ActionErrorConfig::ERROR SkillBehaviourTargetInfo::CanTarget(Entities::INode* target) const
{
    const ISkill* bound = GetSkill();
    const ISkillInfo* checks = bound ? bound->GetInfo() : nullptr;
    return checks ? checks->CanTarget(target) : ActionErrorConfig::ERROR::NONE;
}

void SkillBehaviourTargetInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    // The area check at the end covers content files only; a rule without an area still passes
    // through any other archive.
    archive.Field("targetRelations", targetRelations);
    archive.Field("constraints", constraints);
    archive.Field("canTargetOwner", canTargetOwner);
    archive.Field("canTargetStealth", canTargetStealth);
    archive.Field("ignoreNodeControllableRelations", ignoreNodeControllableRelations);
    archive.Field("fovLevel", fovLevel);
    archive.Field("allowMovementWhenCover", allowMovementWhenCover);
    archive.Field("searchOnlyOnDefaultSearchPoint", searchOnlyOnDefaultSearchPoint);
    archive.Field("hitBehaviours", hitBehaviours);
    archive.Field("rangeModifier", rangeModifier);
    archive.Field("areaRange", areaRange);
    archive.Field("values", values);
    archive.Field("hideValuesInUI", hideValuesInUI);
    // A rule without an area finds nothing; in authored content that is a slip, not a choice.
    if (archive.IsReading() && archive.ReadsContentFile() && !areaRange) {
        archive.Fail("areaRange: a targeting rule needs an area");
    }
}

} // namespace Cindral::Dungeon::Data
