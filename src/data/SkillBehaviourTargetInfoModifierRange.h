#pragma once

#include "framework/Utils/ValueRange.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// How a targeting rule turns its area's stored distance range into the one a search uses. A
// content kind of the rule's "rangeModifier" slot; it holds nothing of its own.
class SkillBehaviourTargetInfoModifierRange : public Brasswick::Engine::Serializable {
public:
    ~SkillBehaviourTargetInfoModifierRange() override;

    // A new range from the skill (may be null) and the stored one; computed on every call.
    virtual Brasswick::Utils::ValueRangeFloat GetRange(ISkill* skill, const Brasswick::Utils::ValueRangeFloat& range) const = 0;

    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
