/*
 * Turns the usual search round: it floods outwards from the chosen target's cell and tries the
 * skill from each usable cell found. The shared plan supplies the target, the skill's default rule
 * the reach, and one search object is aimed anew for every cell. No walking path from the unit is
 * worked out.
 */
#include "ai/GetTargetsInRangeSkillAllTiles.h"

#include "ai/PlanParts.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/AreaRange.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeSkillAllTiles::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    GetTargetsInRange::LoadFields(fields);
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

void GetTargetsInRangeSkillAllTiles::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto& chosen = sharedTargetAction->Value();
    Entities::INodeDestroyable* target = chosen ? PlanParts::Target(*chosen) : nullptr;
    const auto rule = DefaultRule();
    Grids::GridNode* root = target ? target->GetGridNode() : nullptr;
    // Without a unit, a rule or a target that stands on a grid there is nothing to flood from, and
    // no plan is added.
    if (!unit || !rule || !root || !root->GetGrid()) return;
    const Grids::AreaRange* area = rule->GetAreaRange();

    Grids::BFSGridNode flood(root, unit->GetSize(), true);
    flood.algorithm = Grids::BFSGridNode::ALGO::ALLAROUND;
    flood.returnStart = false;
    // A rule without an area range gives a flood distance of 0.
    flood.distance = area ? area->GetRange().Max() : 0.0f;
    flood.Calculate();

    Grids::TargetDestroyableSearch search(unit, rule);
    for (const auto* data : flood.GetNodesData()) {
        Grids::GridNode* cell = data->node;
        // The flood carries no walkability constraint, so blocked cells can be among its results
        // and are dropped here.
        if (!cell->Walkable() || !Config::SearchNodeConstraints::CanGoOnGridNode(unit, cell)) continue;
        search.SetOnlyTarget(target);
        search.SetOrigin(cell);
        search.SetLookAt(target->GetCenterPosition());
        search.SearchTarget(false);
        for (const auto& result : search.GetTargets()) {
            auto plan = std::make_shared<Grids::TargetAction>(skill, result);
            plan->AddMove(nullptr, flood.GetNodeData(cell));
            targetActions.push_back(std::move(plan));
        }
    }
}

} // namespace Cindral::Dungeon::AI
