/*
 * Plans the skill's targets from the unit's present position by passing the loaded melee flag to
 * the base's shared search, with no filter.
 */
#include "ai/GetTargetsInRangeSkill.h"

#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeSkill::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    GetTargetsInRange::LoadFields(fields);
    ignoreMelee = fields.Fields().GetBool("ignoreMelee", ignoreMelee);
}

void GetTargetsInRangeSkill::GetTargetActions()
{
    AddTargetPlansFromHere(ignoreMelee);
}

} // namespace Cindral::Dungeon::AI
