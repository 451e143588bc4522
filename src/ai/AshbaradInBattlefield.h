#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit is the lord Ashbarad (exactly) and stands in the battlefield.
class AshbaradInBattlefield : public ConditionalINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
