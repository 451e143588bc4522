#pragma once

#include "ai/ActionINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Marks the unit's turn ended at once (no task, no wait) and succeeds in the same update; a unit
// that is not controllable is left as it is, and the node still succeeds.
class ActionINodeControllableForceEndTurn : public ActionINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
