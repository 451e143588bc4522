#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit is the Orrivax boss (exactly) and has been activated.
class OrrivaxActivated : public ConditionalINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
