#pragma once

#include "ai/ActionINodeSkillable.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// A swarm goes back to the trap of its plan and is refilled up to four members. Fails, touching
// nothing, without the plan variable, for a unit that is not a swarm, or for a plan without a
// trap target.
//
// Tree field: "sharedTargetAction" (the plan).
class ActionMitesReinforcement : public ActionINodeSkillable {
public:
    static constexpr int NB_MAX_MITES = 4;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;

private:
    std::shared_ptr<SharedTargetAction> sharedTargetAction;
};

} // namespace Cindral::Dungeon::AI
