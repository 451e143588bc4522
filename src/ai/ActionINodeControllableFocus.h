#pragma once

#include "ai/ActionINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Brings the unit into focus, the camera moving to it. A unit that is not controllable cannot
// be focused: the pre-check fails.
class ActionINodeControllableFocus : public ActionINodeSkillable {
protected:
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
