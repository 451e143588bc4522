#pragma once

#include "ai/CanExecute.h"

namespace Cindral::Dungeon::AI {

// The random quick-metal skill's use test: every block of the room is down to height 1 or
// lower. The skill itself is not asked.
class CanExecuteSkillQuickMetalRandom : public CanExecute {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
