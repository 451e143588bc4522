#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// How a targeting value turns its raw range into the one a hit deals: the owner's attributes
// and buffs folded in. A content kind of the value's "valueModifier" slot.
class SkillBehaviourTargetInfoValueModifier : public Brasswick::Engine::Serializable {
public:
    ~SkillBehaviourTargetInfoValueModifier() override;

    // Copied from the value when the value is bound; kinds that read buffs by type use it.
    Grids::DamageConstant::DAMAGE_TYPE valueType = Grids::DamageConstant::DAMAGE_TYPE::PHYSICAL;

    void Initialize(Grids::DamageConstant::DAMAGE_TYPE type) { valueType = type; }
    // A new range from the skill (may be null) and the raw one; computed on every call.
    virtual Brasswick::Utils::ValueRangeInt GetValue(ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const = 0;

    // Nothing: the type is the value's, set when it is bound.
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
