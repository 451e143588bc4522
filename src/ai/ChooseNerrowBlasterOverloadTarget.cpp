/*
 * Supplies the faction test of the splash filter: only CINDRAL counts, whatever side the acting
 * unit is on.
 */
#include "ai/ChooseNerrowBlasterOverloadTarget.h"

#include "entities/Faction.h"

namespace Cindral::Dungeon::AI {

bool ChooseNerrowBlasterOverloadTarget::Counts(const Entities::Faction& faction, const Entities::INodeSkillable&) const
{
    return faction.type == Entities::Faction::TYPE::CINDRAL;
}

} // namespace Cindral::Dungeon::AI
