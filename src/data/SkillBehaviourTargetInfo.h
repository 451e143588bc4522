#pragma once

#include "grid/ITargetResearcher.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class ISkill;
class SkillBehaviourTargetInfoValue;

// The targeting rule of a skill: whom the skill may take, how its search looks, which hit
// behaviours apply and the values its hits carry. It is the researcher a target result keeps,
// and the result finds its skill through it. Here: the settings as plain fields, the skill it
// belongs to and its values as damage entries; reading it from a skill asset, its area and its
// content constraints come with the skill work.
class SkillBehaviourTargetInfo : public Grids::ITargetResearcher {
public:
    SkillBehaviourTargetInfo();
    ~SkillBehaviourTargetInfo() override;

    std::vector<RELATION_TYPE> targetRelations;
    bool canTargetOwner = false;
    bool canTargetStealth = false;
    std::vector<RELATION_TYPE> ignoreNodeControllableRelations;
    ENVIRONMENT fovLevel = ENVIRONMENT::NONE;
    bool allowMovementWhenCover = false;
    bool searchOnlyOnDefaultSearchPoint = false;
    std::vector<Grids::DamageConstant::HIT_BEHAVIOURS> hitBehaviours;
    std::vector<std::shared_ptr<SkillBehaviourTargetInfoValue>> values;

    // The run-time skill the rule belongs to (not owned), or null before one is set.
    ISkill* GetSkill() const { return skill; }
    void SetSkill(ISkill* value) { skill = value; }

    const ITargetResearcher* Get() const override { return this; }
    const std::vector<RELATION_TYPE>& GetTargetRelations() const override { return targetRelations; }
    const std::vector<std::shared_ptr<Grids::TargetSearchConstraint>>* GetConstraints() const override
    {
        return nullptr;
    }
    bool CanTargetOwner() const override { return canTargetOwner; }
    bool CanTargetStealth() const override { return canTargetStealth; }
    const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const override
    {
        return ignoreNodeControllableRelations;
    }
    ENVIRONMENT GetFovLevel() const override { return fovLevel; }
    bool AllowMovementWhenCover() const override { return allowMovementWhenCover; }
    bool SearchOnlyOnDefaultSearchPoint() const override { return searchOnlyOnDefaultSearchPoint; }
    bool ContainsHitBehaviours(Grids::DamageConstant::HIT_BEHAVIOURS behaviour) const override;
    Grids::AreaRange* GetAreaRange() const override { return nullptr; }
    // The values in order, nulls skipped.
    std::vector<const Grids::IHitInfoDamage*> GetValues() const override;
    ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const override;

private:
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
