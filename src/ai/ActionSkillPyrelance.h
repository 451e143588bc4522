#pragma once

#include "ai/ActionSkillAttack.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::AI {

// Fires the pyrelance through the plan's target: the line runs from the unit's centre toward
// the target's centre as far as the default rule's greatest reach, and the attack receives
// every target the lance's aim finds along it, and the line's end. The target results keep
// their own rules.
class ActionSkillPyrelance : public ActionSkillAttack {
public:
    // The line's end for a unit centred at `from` aiming at `to`, reaching `reach`.
    static glm::vec3 EndPoint(const glm::vec3& from, const glm::vec3& to, float reach);

protected:
    Brasswick::Engine::Routine Task() override;
    AttackTask GetTask() override;
};

} // namespace Cindral::Dungeon::AI
