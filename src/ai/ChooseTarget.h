#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// A filter of the shared plan list: drops, in place, every plan CheckTarget refuses, so every
// later node of the tree reads the narrowed list. Fails on an empty list, on a list it empties,
// and without a unit to filter for. This base keeps every plan.
class ChooseTarget : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
    // Whether the plan stays.
    virtual bool CheckTarget(const Grids::TargetAction& plan);

    std::shared_ptr<SharedListTargetAction> sharedTargetActions;
};

} // namespace Cindral::Dungeon::AI
