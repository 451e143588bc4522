/*
 * Narrows the splash count to CINDRAL units by a fixed faction type, without consulting the acting
 * unit.
 */
#include "ai/ChooseNerrowShredderOverloadTarget.h"

#include "entities/Faction.h"

namespace Cindral::Dungeon::AI {

bool ChooseNerrowShredderOverloadTarget::Counts(const Entities::Faction& faction, const Entities::INodeSkillable&) const
{
    return faction.type == Entities::Faction::TYPE::CINDRAL;
}

} // namespace Cindral::Dungeon::AI
