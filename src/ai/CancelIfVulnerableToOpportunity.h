#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit may act where it stands without fear of an opportunity strike: a unit the AI
// does not control passes, a controllable one when no enemy could strike it there, or, as a
// deliberate slip, on a draw below `errorPercent` out of 100.
class CancelIfVulnerableToOpportunity : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    int errorPercent = 10;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
