#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit is a swarm whose member count lies from `minMiteNumberRequired` to
// `maxMiteNumberRequired`, both included.
class RequireNodeMitesNumber : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    int minMiteNumberRequired = 0;
    int maxMiteNumberRequired = 0;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
