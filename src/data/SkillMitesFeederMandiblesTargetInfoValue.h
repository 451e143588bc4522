#pragma once

#include "data/SkillBehaviourTargetInfoValue.h"

namespace Cindral::Dungeon::Data {

// The swarm's feeding bite: owned by a swarm it takes half of the swarm's members, the minimum
// one member fewer, and leaves the modifier out; any other owner deals the ordinary value.
class SkillMitesFeederMandiblesTargetInfoValue : public SkillBehaviourTargetInfoValue {
public:
    using SkillBehaviourTargetInfoValue::SkillBehaviourTargetInfoValue;

    Brasswick::Utils::ValueRangeInt GetValue() const override;
};

} // namespace Cindral::Dungeon::Data
