#pragma once

#include "ai/CanExecute.h"

namespace Cindral::Dungeon::AI {

// The quick-metal wall skill's use test: the skill's own check, as for every skill.
class CanExecuteSkillQuickMetalWall : public CanExecute {};

} // namespace Cindral::Dungeon::AI
