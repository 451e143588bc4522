/*
 * Takes the parent's plans, built from the candidate cells, and removes those whose target fails
 * the sect test.
 */
#include "ai/GetTargetsInRangeWithMoveSkillPyrelance.h"

#include "ai/GetTargetsInRangeSkillPyrelance.h"
#include "ai/PlanParts.h"
#include "grid/TargetAction.h"

#include <algorithm>

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeWithMoveSkillPyrelance::GetTargetActions()
{
    GetTargetsInRangeWithMoveSkill::GetTargetActions();
    // Null plans go first, before the lambda dereferences them.
    std::erase_if(targetActions, [](const auto& plan) {
        return !plan || !GetTargetsInRangeSkillPyrelance::IsHostileToSect(PlanParts::Target(*plan));
    });
}

} // namespace Cindral::Dungeon::AI
