/*
 * Holds what a hit needs to know about one destroyable target: the aimed point, the damage entries
 * and the skill behind them. The constructors settle the point; the rule arrives later through
 * SetResearcher. The getters read it on each call, so their answers follow the rule or override
 * set at that moment.
 */
#include "grid/TargetDestroyableInfo.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfoDamage.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetSearch.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Grids {

TargetDestroyableInfo::TargetDestroyableInfo(Entities::INodeSkillable* source, Entities::INodeDestroyable* target)
    : TargetInfo(source, target)
{
}

TargetDestroyableInfo::TargetDestroyableInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                             Entities::INodeDestroyable* target,
                                             const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
    // The drawn point is still drawn above, so the order of draws does not depend on the target.
    if (!target) return;
    if (const Brasswick::Engine::GameObject* point = target->GetDefaultHitPoint()) {
        targetRelativePoint = TargetSearchBase::OffsetFromObject(*target, point);
    }
}

TargetDestroyableInfo::~TargetDestroyableInfo() = default;

void TargetDestroyableInfo::OverrideDamages(std::vector<std::shared_ptr<const IHitInfoDamage>> damages)
{
    // An empty list still counts as set: GetDamages then returns nothing instead of falling back
    // to the rule's values.
    overridedDamages = std::move(damages);
}

std::vector<const IHitInfoDamage*> TargetDestroyableInfo::GetDamages() const
{
    std::vector<const IHitInfoDamage*> entries;
    if (overridedDamages) {
        entries.reserve(overridedDamages->size());
        for (const auto& damage : *overridedDamages) entries.push_back(damage.get());
    } else if (targetResearcher) {
        entries = targetResearcher->GetValues();
    }
    // A null entry carries nothing a hit could read.
    std::erase(entries, nullptr);
    // Overrides {A, null, B} come back as {A, B}. The pointers are borrowed from this record or
    // its rule, so a later OverrideDamages or SetResearcher can leave them dangling.
    return entries;
}

Data::ISkill* TargetDestroyableInfo::GetSkill() const
{
    return Data::SkillBehaviourTargetInfo::SkillOf(targetResearcher.get());
}

Data::IEquipment* TargetDestroyableInfo::GetEquipment() const
{
    const Data::ISkill* skill = GetSkill();
    return skill ? skill->GetEquipment() : nullptr;
}

} // namespace Cindral::Dungeon::Grids
