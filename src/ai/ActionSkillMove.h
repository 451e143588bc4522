#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// Walks the plan's path with the move skill, counted as one use of the move whatever its
// length (the move's own use check is skipped: the plan already kept to the unit's range).
// A unit that cannot move (no move skill, not walking, disabled or immobilised) is not walked.
class ActionSkillMove : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    // The plan or its path is missing; the path ends on the unit's own cell; the unit cannot
    // move. An empty path passes.
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
