#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Takes the first entry off `targetList` and stores a new plan on it, from the unit and without
// a skill, in `selectedTarget`. Fails on a missing or empty list; an entry whose unit is gone,
// or a node without a unit, is still taken off (so a repeating parent moves on) but fails.
class UnitTargetPopTargetFromTargetList : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedTargetAction> selectedTarget;
    std::shared_ptr<SharedListINodeDestroyable> targetList;
};

} // namespace Cindral::Dungeon::AI
