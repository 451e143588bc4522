#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the unit is the lord Tirzhel (exactly) and has been activated.
class LordTirzhelActivated : public ConditionalINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
