#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Plans on the enemy furthest from its nearest fellow enemy (the first of equals; a lone enemy
// is as far as can be). The forced target is not asked. Without an enemy it writes nothing and
// fails.
class FindLoneliestTarget : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedTargetAction> sharedTargetAction;
};

} // namespace Cindral::Dungeon::AI
