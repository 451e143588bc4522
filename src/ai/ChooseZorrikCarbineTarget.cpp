/*
 * Counts factions by comparing their type with that of the acting unit's side.
 */
#include "ai/ChooseZorrikCarbineTarget.h"

#include "entities/Faction.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"

namespace Cindral::Dungeon::AI {

bool ChooseZorrikCarbineTarget::Counts(const Entities::Faction& faction, const Entities::INodeSkillable& unit) const
{
    const auto side = unit.GetPlayer();
    const Entities::Faction* own = side ? side->Faction().get() : nullptr;
    // A unit without a side or faction has nothing to compare with, so every faction counts.
    return !own || faction.type != own->type;
}

} // namespace Cindral::Dungeon::AI
