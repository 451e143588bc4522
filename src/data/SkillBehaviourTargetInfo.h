#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/ITargetResearcher.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Data {

class ISkill;
class SkillBehaviourTarget;
class SkillBehaviourTargetInfoModifierRange;
class SkillBehaviourTargetInfoValue;

// One targeting rule of a skill: whom the skill may take and from where, which hit behaviours
// apply, and the values its hits carry. It is the researcher a target search is built from, and
// a search's result finds its skill through it. Bound to the run-time skill by Initialize, which
// also gives the area this rule's range (so the reach follows the owner's range modifiers).
class SkillBehaviourTargetInfo : public Brasswick::Engine::Serializable, public Grids::ITargetResearcher {
public:
    using Constraints = std::vector<std::shared_ptr<Grids::TargetSearchConstraint>>;
    using Values = std::vector<std::shared_ptr<SkillBehaviourTargetInfoValue>>;

    SkillBehaviourTargetInfo();
    ~SkillBehaviourTargetInfo() override;
    // The area's range function calls back into the rule that bound it: a member-wise copy would
    // share the area with a rule that may be gone. Copies go through the serializer.
    SkillBehaviourTargetInfo(const SkillBehaviourTargetInfo&) = delete;
    SkillBehaviourTargetInfo& operator=(const SkillBehaviourTargetInfo&) = delete;

    std::vector<RELATION_TYPE> targetRelations;
    std::optional<Constraints> constraints;
    bool canTargetOwner = false;
    bool canTargetStealth = false;
    std::vector<RELATION_TYPE> ignoreNodeControllableRelations;
    ENVIRONMENT fovLevel = ENVIRONMENT::NONE;
    bool allowMovementWhenCover = false;
    bool searchOnlyOnDefaultSearchPoint = false;
    std::optional<std::vector<Grids::DamageConstant::HIT_BEHAVIOURS>> hitBehaviours;
    // Absent: the default modifier, made on first use and kept.
    std::shared_ptr<SkillBehaviourTargetInfoModifierRange> rangeModifier;
    std::shared_ptr<Grids::AreaRange> areaRange;
    Values values;
    bool hideValuesInUI = false;

    // Binds the rule to the behaviour's skill, hands the area this rule's GetRange and binds
    // every value.
    void Initialize(const SkillBehaviourTarget& target);
    // The stored range through the range modifier: a new range on every call.
    Brasswick::Utils::ValueRangeFloat GetRange(const Brasswick::Utils::ValueRangeFloat& range);
    // The run-time skill, or null before one is bound or once it is gone.
    ISkill* GetSkill() const;
    // Binds the rule to a skill without a target behaviour (rules built in code).
    void SetSkill(ISkill* skill);
    void SetAreaRange(std::shared_ptr<Grids::AreaRange> area) { areaRange = std::move(area); }
    bool IsValueHidden() const { return hideValuesInUI; }
    // The skill behind a rule when the rule is a skill's (its Get is one), else null.
    static ISkill* SkillOf(const Grids::ITargetResearcher* rule);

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
    bool ContainsHitBehaviours(Grids::DamageConstant::HIT_BEHAVIOURS behaviour) const override;
    Grids::AreaRange* GetAreaRange() const override { return areaRange.get(); }
    // The values in order (null entries kept: the hit skips them).
    std::vector<const Grids::IHitInfoDamage*> GetValues() const override;
    // The skill's use checks decide; NONE without a skill or without checks.
    ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const override;

    // The fields in declaration order. A content file's rule must name its area.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Data
