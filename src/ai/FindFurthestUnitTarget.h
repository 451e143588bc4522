#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Plans on the unit's forced target, else on the enemy whose centre is furthest from the
// unit's (the first of equals). Without one it writes nothing and fails.
class FindFurthestUnitTarget : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedTargetAction> sharedTargetAction;
};

} // namespace Cindral::Dungeon::AI
