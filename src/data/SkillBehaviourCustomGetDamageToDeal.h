#pragma once

#include "data/SkillBehaviour.h"
#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"

#include <optional>

namespace Cindral::Dungeon::Data {

class SkillBehaviourTargetInfoValue;

// A skill whose damage is not its default targeting rule's: the damage and its type are the
// first value of the rule at `indexTargetInfo`. Listed among the skill's extras.
class SkillBehaviourCustomGetDamageToDeal : public SkillBehaviour, public ISkillBehaviourCustom {
public:
    int indexTargetInfo = 0;

    // The modified range of that rule's first value; none without a target behaviour, with an index
    // outside the rules, or for a rule with no value.
    virtual std::optional<Brasswick::Utils::ValueRangeInt> GetDamageToDeal() const;
    // That value's damage type; NONE in the same cases.
    virtual Grids::DamageConstant::DAMAGE_TYPE GetDamageTypeToDeal() const;

    // "indexTargetInfo".
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    const SkillBehaviourTargetInfoValue* Value() const;
};

} // namespace Cindral::Dungeon::Data
