#include "ai/GetTargetsInRangeSkillPyrelance.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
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
    if (!sectSide || !targetSide || !sectSide->Faction() || !targetSide->Faction()) return false;
    return targetSide->Faction()->Compare(sectSide->Faction().get()) == Entities::Faction::RELATION_TYPE::HOSTILE;
}

void GetTargetsInRangeSkillPyrelance::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto rule = DefaultRule();
    if (!unit || !rule) return;
    Grids::TargetDestroyableSearch search(unit, rule);
    if (ignoreMelee) search.SetDisableAggroMelee();
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) {
        if (result && IsHostileToSect(result->GetTarget())) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, result));
    }
}

} // namespace Cindral::Dungeon::AI
