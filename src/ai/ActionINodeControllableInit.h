#pragma once

#include "ai/ActionINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Does nothing and succeeds in the same update.
class ActionINodeControllableInit : public ActionINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override { return Brasswick::Engine::TaskStatus::Success; }
};

} // namespace Cindral::Dungeon::AI
