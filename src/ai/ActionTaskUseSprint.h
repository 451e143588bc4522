#pragma once

#include "ai/ActionINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// The alien-tech unit shows its sprint (camera and text); nothing is paid or changed.
class ActionTaskUseSprint : public ActionINodeSkillable {
protected:
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
