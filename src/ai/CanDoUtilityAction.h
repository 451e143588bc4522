#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit is free to act for its side rather than at a forced target: no taunt holds it.
class CanDoUtilityAction : public ConditionalINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
