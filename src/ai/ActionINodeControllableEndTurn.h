#pragma once

#include "ai/ActionINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Ends the unit's turn: marks itself completed, then restarts the task manager on a clean
// stack with the unit's end-turn task, which drops the tree's completion routine. The node
// answers Running, and Success at its next update. A unit that is not controllable has no turn
// to end: the pre-check fails.
class ActionINodeControllableEndTurn : public ActionINodeSkillable {
protected:
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;

private:
    static Brasswick::Engine::Routine EndTurn(std::weak_ptr<ActionTask*> node, Entities::INodeSkillable* unit);
};

} // namespace Cindral::Dungeon::AI
