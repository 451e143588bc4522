#pragma once

#include "ai/ConditionalINodeSkillable.h"

namespace Cindral::Dungeon::AI {

// Whether the battle's running turn entry is one of the Orrivax boss's entries for the action
// `type` (the entry kind's TYPE number). Any unit may ask.
class OrrivaxTurnEntityType : public ConditionalINodeSkillable {
public:
    // "type": SPAWN_FIREBALL_STATIC, ATTACK or SPAWN_FIREBALL_MOVEABLE, by name or number.
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    int type = 0;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
};

} // namespace Cindral::Dungeon::AI
