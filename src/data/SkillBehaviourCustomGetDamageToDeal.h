#pragma once

#include "data/SkillBehaviour.h"
#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"

namespace Cindral::Dungeon::Data {

// A skill whose damage is not its targeting rule's first value: the damage and its type come
// from here. Listed among the skill's extras.
class SkillBehaviourCustomGetDamageToDeal : public SkillBehaviour, public ISkillBehaviourCustom {
public:
    Grids::DamageConstant::DAMAGE_TYPE damageType = Grids::DamageConstant::DAMAGE_TYPE::NONE;
    Brasswick::Utils::ValueRangeInt damage;

    virtual Grids::DamageConstant::DAMAGE_TYPE GetDamageTypeToDeal() const { return damageType; }
    virtual Brasswick::Utils::ValueRangeInt GetDamageToDeal() const { return damage; }

    // "damageType" and "damage".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
