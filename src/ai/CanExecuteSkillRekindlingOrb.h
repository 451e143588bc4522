#pragma once

#include "ai/CanExecute.h"

namespace Cindral::Dungeon::AI {

// The rekindling orb's use test: the skill's own check, and someone dead who can be revived.
class CanExecuteSkillRekindlingOrb : public CanExecute {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
