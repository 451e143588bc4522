#pragma once

#include "actions/ActionINodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Actions {

// Counts one use of a skill: its counters take the given values (the use counter unrounded),
// one more use in the fight, and its cooldown starts when no use is left in the turn. Queues
// the empty input context and a reset of the game contexts.
class ActionINodeSkillableUse : public ActionINodeSkillable {
public:
    ActionINodeSkillableUse(Entities::INodeSkillable* unit, std::shared_ptr<Data::ISkill> skill, float nbUse,
                            int nbUseInTurn, int nbUseTotal);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::shared_ptr<Data::ISkill> skill;
    float nbUse;
    int nbUseInTurn;
    int nbUseTotal;
};

} // namespace Cindral::Dungeon::Actions
