#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the lord Sethnar (exactly) has woken: once hit, at once; else only when no open sarcophagus and no bodyguard of the enemy's side is left to shield it.
class LordSethnarActivated : public ConditionalINodeSkillable {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
