/*
 * Answers targeting questions from plain fields that derived constructors fill in.
 */
#include "grid/TargetResearcherCircle.h"

#include "grid/AreaRangeCircle.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

TargetResearcherCircle::TargetResearcherCircle(bool canTargetStealth) : canTargetStealth(canTargetStealth) {}

// Base construction ends before a derived constructor's body runs, so the Initialize call made
// there finds an area to configure.
TargetResearcherCircle::TargetResearcherCircle() : TargetResearcherCircle(true)
{
    areaRange = std::make_shared<AreaRangeCircle>();
    values.emplace();
}

TargetResearcherCircle::~TargetResearcherCircle() = default;

void TargetResearcherCircle::Initialize(RangeFunc function)
{
    // Without an area the function is dropped, not kept for an area assigned later.
    if (areaRange) areaRange->Initialize(std::move(function));
}

bool TargetResearcherCircle::ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS behaviour) const
{
    // The first test guards the dereference of an unset list.
    return hitBehaviours && std::find(hitBehaviours->begin(), hitBehaviours->end(), behaviour) != hitBehaviours->end();
}

std::vector<const IHitInfoDamage*> TargetResearcherCircle::GetValues() const
{
    std::vector<const IHitInfoDamage*> result;
    if (!values) return result;
    result.reserve(values->size());
    // Null entries are passed on; TargetDestroyableInfo::GetDamages removes them.
    for (const auto& value : *values) result.push_back(value.get());
    return result;
}

Data::ActionErrorConfig::ERROR TargetResearcherCircle::CanTarget(Entities::INode* /*target*/) const
{
    return Data::ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Grids
