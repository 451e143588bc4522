/*
 * Keeps, of the targets within the skill's reach, those whose side is hostile to the sect. The
 * base runs the search and calls the static hostility test on its results; the variant with a move
 * filters its plans by the same test.
 */
#include "ai/GetTargetsInRangeSkillPyrelance.h"

#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeSkillPyrelance::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    GetTargetsInRange::LoadFields(fields);
    ignoreMelee = fields.Fields().GetBool("ignoreMelee", ignoreMelee);
}

bool GetTargetsInRangeSkillPyrelance::IsHostileToSect(const Entities::INodeDestroyable* target)
{
    const Entities::NodePlayer* sect = Exploration::DungeonManager::GetKyrathi();
    const auto sectSide = sect ? sect->GetPlayer() : nullptr;
    const auto targetSide = target ? target->GetPlayer() : nullptr;
    // A missing link on either side (node, player or faction) counts as not hostile, so the target
    // is dropped.
    if (!sectSide || !targetSide || !sectSide->Faction() || !targetSide->Faction()) return false;
    // The target's faction is the one asked; the relation is not checked the other way round.
    return targetSide->Faction()->Compare(sectSide->Faction().get()) == Entities::Faction::RELATION_TYPE::HOSTILE;
}

void GetTargetsInRangeSkillPyrelance::GetTargetActions()
{
    AddTargetPlansFromHere(ignoreMelee, [](const Grids::TargetDestroyableInfo& result) { return IsHostileToSect(result.GetTarget()); });
}

} // namespace Cindral::Dungeon::AI
