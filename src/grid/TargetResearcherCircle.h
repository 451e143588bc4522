#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/ITargetResearcher.h"

#include <functional>
#include <optional>

namespace Cindral::Dungeon::Grids {

// A targeting rule built in code, its answers held in plain fields. Built bare it has no area
// (it finds nothing) and no relations: the collection rule of units that collect nothing by
// sight. The researchers derived from it only fill the fields in their constructors.
class TargetResearcherCircle : public ITargetResearcher {
public:
    using RangeFunc = std::function<Brasswick::Utils::ValueRangeFloat(const Brasswick::Utils::ValueRangeFloat&)>;
    using Constraints = std::vector<std::shared_ptr<TargetSearchConstraint>>;
    using Values = std::vector<std::shared_ptr<const IHitInfoDamage>>;

    explicit TargetResearcherCircle(bool canTargetStealth);
    ~TargetResearcherCircle() override;

    std::vector<RELATION_TYPE> targetRelations;
    std::optional<Constraints> constraints;
    bool canTargetOwner = false;
    bool canTargetStealth = false;
    std::vector<RELATION_TYPE> ignoreNodeControllableRelations;
    ENVIRONMENT fovLevel = ENVIRONMENT::NONE;
    bool allowMovementWhenCover = false;
    bool searchOnlyOnDefaultSearchPoint = false;
    std::optional<std::vector<DamageConstant::HIT_BEHAVIOURS>> hitBehaviours;
    std::shared_ptr<AreaRange> areaRange;
    std::optional<Values> values;

    // Hands the range function to the area (none without an area).
    void Initialize(RangeFunc function);

    const ITargetResearcher* Get() const override { return this; }
    const std::vector<RELATION_TYPE>& GetTargetRelations() const override { return targetRelations; }
    const Constraints* GetConstraints() const override { return constraints ? &*constraints : nullptr; }
    bool CanTargetOwner() const override { return canTargetOwner; }
    bool CanTargetStealth() const override { return canTargetStealth; }
    const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const override
    {
        return ignoreNodeControllableRelations;
    }
    ENVIRONMENT GetFovLevel() const override { return fovLevel; }
    bool AllowMovementWhenCover() const override { return allowMovementWhenCover; }
    bool SearchOnlyOnDefaultSearchPoint() const override { return searchOnlyOnDefaultSearchPoint; }
    // False when the rule holds no list.
    bool ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS behaviour) const override;
    AreaRange* GetAreaRange() const override { return areaRange.get(); }
    // Empty when the rule holds no list.
    std::vector<const IHitInfoDamage*> GetValues() const override;
    // Always NONE.
    Data::ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const override;

protected:
    // What every derived researcher starts from: a new circle as its area and an empty values
    // list, stealth targeted.
    TargetResearcherCircle();
};

} // namespace Cindral::Dungeon::Grids
