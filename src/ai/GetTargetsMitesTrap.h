#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListTargetAction.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::AI {

// A swarm looks for a free swarm trap under itself (range 0.5): one plan per trap found, without
// a move. Success when it found one, Failure otherwise; answered in the update that runs it.
//
// Tree field: "sharedTargetActions" (where the plans are published).
class GetTargetsMitesTrap : public ConditionalINodeSkillable {
public:
    static constexpr float SEARCH_RANGE = 0.5f;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;
    const std::vector<std::shared_ptr<Grids::TargetAction>>& GetTargetActionList() const { return targetActions; }

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;
    virtual void GetTargetActions();

    std::shared_ptr<SharedListTargetAction> sharedTargetActions;
    std::vector<std::shared_ptr<Grids::TargetAction>> targetActions;
};

} // namespace Cindral::Dungeon::AI
