#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/IHitInfoDamage.h"
#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class ISkill;
class SkillBehaviourTargetInfo;
class SkillBehaviourTargetInfoValueModifier;

// One damage or heal value of a targeting rule: a raw range, where it goes, and the modifier
// that folds the owner's attributes and buffs in. As a hit's damage entry it deals GetValue,
// computed afresh on every call.
class SkillBehaviourTargetInfoValue : public Brasswick::Engine::Serializable, public Grids::IHitInfoDamage {
public:
    SkillBehaviourTargetInfoValue();
    SkillBehaviourTargetInfoValue(Brasswick::Utils::ValueRangeInt value, Grids::DamageConstant::DAMAGE_TYPE type);
    ~SkillBehaviourTargetInfoValue() override;

    // Absent: the default modifier, made on first use and kept.
    mutable std::shared_ptr<SkillBehaviourTargetInfoValueModifier> valueModifier;
    Brasswick::Utils::ValueRangeInt value;
    Grids::DamageConstant::DAMAGE_TYPE type = Grids::DamageConstant::DAMAGE_TYPE::PHYSICAL;

    Brasswick::Utils::ValueRangeInt GetDamage() const override { return GetValue(); }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const override { return type; }
    // Binds the value to its rule and skill; a held modifier takes the value's type.
    virtual void Initialize(SkillBehaviourTargetInfo* rule, ISkill* skill);
    // The modified range.
    virtual Brasswick::Utils::ValueRangeInt GetValue() const;

    const Brasswick::Utils::ValueRangeInt& GetRawValue() const { return value; }
    // None before Initialize, or once the skill is gone.
    ISkill* GetSkill() const;
    // The rule that bound it (not owned), or null.
    SkillBehaviourTargetInfo* GetBehaviourTargetInfo() const { return behaviourTargetInfo; }

    // "valueModifier", "value", "type".
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<ISkill* const> skill;
    SkillBehaviourTargetInfo* behaviourTargetInfo = nullptr;
};

} // namespace Cindral::Dungeon::Data
