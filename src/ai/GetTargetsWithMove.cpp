/*
 * Builds plans that join a move to a use of the skill. OnStart caches the move range and clears
 * the candidates; OnUpdate starts CrtAi, which runs GetSearchInfos to fill searchInfos, and then
 * GetTargetActions turns those candidates into targetActions, which are checked and published.
 * Subclasses supply the builder and may replace the plan step. The remaining methods are their
 * tools: floods from the unit's cell, paths along the flood's parent links, and cutting a route
 * back to what this turn's range allows.
 */
#include "ai/GetTargetsWithMove.h"
#include "ai/PlansFromCandidates.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/core/Application.h"
#include "platform/routines/RoutineRunner.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace Cindral::Dungeon::AI {

using Brasswick::Engine::TaskStatus;
using Config::SearchNodeConstraints;
using Grids::GridNode;

namespace {
// How far the approach flood looks for enemies, in walked world units.
constexpr float kApproachFloodDistance = 40.0f;
} // namespace

// The path is left unset here; a candidate that never gets one yields no plan in AddMovePlans or
// AddApproachPlans.
GetTargetsWithMove::SearchInfo::SearchInfo(std::shared_ptr<const Flood> destination, std::shared_ptr<const Flood> lookAt)
    : destination(std::move(destination)), LookAt(std::move(lookAt))
{
}

GetTargetsWithMove::~GetTargetsWithMove()
{
    // A builder that waited would resume on a node that is gone.
    if (routine.IsValid()) {
        if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) app->Routines().Stop(routine);
    }
}

void GetTargetsWithMove::OnStart()
{
    GetTargets::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skillMove = unit ? unit->GetSkills().GetSkillMove() : nullptr;
    // Read once per run: AddMoveRangeSearchInfos and CutBack both measure against this value.
    movementRangeMax = GetMovementRangeMax();
    searchInfos.clear();
    nodeMoveable = NodeRef<Entities::INodeMovable>(dynamic_cast<Entities::INodeMovable*>(unit));
    // Without the reset, a run that was cut off while waiting would make the next one answer the
    // old status instead of searching.
    crtAiInProgress = false;
}

float GetTargetsWithMove::GetMovementRangeMax() const
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || !unit->GetSkills().GetSkillMove()) return 0.0f;
    // Clamped, so a negative attribute counts as no movement.
    return std::max(0.0f, unit->GetAttributes().GetValue<Data::AttributeMovementRangeMax>());
}

TaskStatus GetTargetsWithMove::OnUpdate()
{
    // While a builder waits, later updates report its status rather than start a second routine
    // over the same lists.
    if (crtAiInProgress) return crtTaskStatus;
    if (Entities::INodeSkillable* unit = nodeSkillable.Get()) {
        if (Entities::Node* component = unit->Get()) routine = component->StartRoutine(CrtAi());
        // The builders end inside the start: nothing is left to stop.
        if (!crtAiInProgress) routine = {};
    }
    // Must come after the routine's start, since it reads the searchInfos that the builder filled.
    GetTargetActions();
    CheckTargetActions();
    if (targetActions.empty()) return TaskStatus::Failure;
    Publish();
    return TaskStatus::Success;
}

Brasswick::Engine::Routine GetTargetsWithMove::CrtAi()
{
    crtAiInProgress = true;
    crtTaskStatus = TaskStatus::Running;
    // Waits for the whole builder, so crtAiInProgress drops only once GetSearchInfos has ended.
    co_yield GetSearchInfos();
    crtTaskStatus = targetActions.empty() ? TaskStatus::Failure : TaskStatus::Success;
    crtAiInProgress = false;
}

void GetTargetsWithMove::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto rule = DefaultRule();
    if (!unit || !rule) return;
    Grids::TargetDestroyableSearch search(unit, rule);
    AddPlansFromCandidates(search, skill, searchInfos, targetActions);
}

std::unique_ptr<Grids::BFSGridNode> GetTargetsWithMove::UnitFlood(Entities::INodeSkillable* unit, float maxDistance, bool reportStart)
{
    GridNode* root = unit ? unit->GetGridNode() : nullptr;
    // Callers must check for null: without a unit, its cell or a grid there is no flood.
    if (!root || !root->GetGrid()) return nullptr;
    auto flood = std::make_unique<Grids::BFSGridNode>(root, unit->GetSize(), true);
    // When true, the unit's own cell is among the results, so staying put can be a candidate.
    flood->returnStart = reportStart;
    flood->distance = maxDistance;
    flood->AddConstraint(&Grids::BFSGridNodeUtils::ConstraintWalkable);
    flood->Calculate();
    return flood;
}

std::unique_ptr<Grids::BFSGridNode> GetTargetsWithMove::UnitFlood(float maxDistance, bool reportStart) const
{
    return UnitFlood(nodeSkillable.Get(), maxDistance, reportStart);
}

std::shared_ptr<Grids::GridPath> GetTargetsWithMove::PathTo(Entities::INodeSkillable* unit, Entities::INodeMovable* movable,
                                                            const Flood& data)
{
    GridNode* root = unit ? unit->GetGridNode() : nullptr;
    // Finds where the chain begins, which may be the unit's cell or a cell after it.
    const Flood* oldest = &data;
    while (oldest->parentData) oldest = oldest->parentData;
    // The unit's cell is handed over separately only when the chain does not already begin with
    // it, so it is not given twice.
    auto path = std::make_shared<Grids::GridPath>(&data, oldest->node == root ? nullptr : root);
    path->UpdateStartAndEndPoint();
    if (movable) path->ApplyModifiers(movable->GetSeeker());
    return path;
}

std::shared_ptr<Grids::GridPath> GetTargetsWithMove::PathTo(const Flood& data) const
{
    return PathTo(nodeSkillable.Get(), nodeMoveable.Get(), data);
}

// Walks from the given entry towards the start until a cell is both within movementRangeMax and
// one the unit may stand on. With totals 1, 2, 3, 4, 5, a range of 3.5 and the cell at 3 taken, it
// passes 5, 4 and 3 and returns the entry at 2. The first entry of the chain is returned untested,
// so the result is not null but may fail either condition.
const GetTargetsWithMove::Flood* GetTargetsWithMove::CutBack(const Flood& from) const
{
    const Entities::INodeSkillable* unit = nodeSkillable.Get();
    const Flood* at = &from;
    while (at->parentData) {
        if (SearchNodeConstraints::CanGoOnGridNode(unit, at->node) && at->totalDistance <= movementRangeMax) break;
        at = at->parentData;
    }
    return at;
}

// Compares every reached cell with every footprint cell in a straight line, so walls between them
// do not count. The strict comparison keeps the earlier reached cell on ties; the result is null
// when either list is empty.
const GetTargetsWithMove::Flood* GetTargetsWithMove::NearestReached(const std::vector<Flood*>& reached,
                                                                  const std::vector<GridNode*>& footprint)
{
    const Flood* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Flood* data : reached) {
        for (const GridNode* cell : footprint) {
            if (!cell) continue;
            const float distance = glm::distance(data->node->Position(), cell->Position());
            if (distance < best) {
                best = distance;
                chosen = data;
            }
        }
    }
    return chosen;
}

void GetTargetsWithMove::AddApproachPlans()
{
    for (const SearchInfo& info : searchInfos) {
        // A candidate that needs no walk has no path and so gives no approach plan.
        if (!info.path) continue;
        auto plan = std::make_shared<Grids::TargetAction>(skill, info.targetDestroyableInfo);
        plan->AddMove(info.path, info.destination);
        targetActions.push_back(std::move(plan));
    }
}

const GetTargetsWithMove::Flood* GetTargetsWithMove::CutBackFromParent(const Flood& from) const
{
    // Starting at the parent leaves out the given cell itself, so the route ends at least one step
    // before it unless it has no parent.
    return from.parentData ? CutBack(*from.parentData) : &from;
}

void GetTargetsWithMove::AddMovePlans()
{
    for (const SearchInfo& info : searchInfos) {
        if (!info.path) continue;
        // The null stands in for a target: the plan carries only the skill and the move.
        auto plan = std::make_shared<Grids::TargetAction>(skill, Grids::TargetAction::DestroyableInfos{nullptr});
        plan->AddMove(info.path, info.destination);
        targetActions.push_back(std::move(plan));
    }
}

void GetTargetsWithMove::AddMoveRangeSearchInfos()
{
    const Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto flood = UnitFlood(movementRangeMax, true);
    if (!flood) return;
    for (const Flood* data : flood->GetNodesData()) {
        // The flood asks only that cells be walkable, so those the unit may pass but not stop on
        // are dropped here.
        if (!data || !SearchNodeConstraints::CanGoOnGridNode(unit, data->node)) continue;
        auto entry = flood->GetNodeData(data->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        info.path = PathTo(*data);
    }
}

// Adds at most one candidate per visible enemy, with the cell to head for as destination and a
// path that covers only this turn's part of the way. It needs movementRangeMax from OnStart,
// through CutBack.
void GetTargetsWithMove::AddApproachSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto flood = UnitFlood(kApproachFloodDistance, false);
    if (!flood) return;
    const std::vector<Flood*>& reached = flood->GetNodesData();
    if (reached.empty()) return;
    // Maps each reached cell to its place in the flood's order, which gives a quick lookup for the
    // outline cells and settles ties between them.
    std::unordered_map<const GridNode*, std::size_t> order;
    order.reserve(reached.size());
    for (std::size_t index = 0; index < reached.size(); ++index) order.emplace(reached[index]->node, index);

    for (Entities::INodeControllable* enemy : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(unit->GetPlayer())) {
        auto* target = dynamic_cast<Entities::INodeDestroyable*>(enemy);
        if (!target) continue;
        // Enemies under stealth get no candidate, so the unit does not walk towards them.
        if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(enemy); buffable && buffable->GetBuffs().Has<Data::BuffStealth>()) {
            continue;
        }
        // The reached outline cell of least range, the earlier reached on ties.
        const Flood* chosen = nullptr;
        std::size_t chosenOrder = 0;
        for (GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(enemy, true, nullptr)) {
            const auto found = order.find(cell);
            if (found == order.end() || !cell->Walkable() || !SearchNodeConstraints::CanGoOnGridNode(unit, cell)) continue;
            const Flood* data = reached[found->second];
            // For cells of range 4 at place 2, range 3 at place 12 and range 3 at place 7, the
            // last is chosen. The place must be compared because the outline's own order need not
            // follow the flood's.
            if (!chosen || data->range < chosen->range || (data->range == chosen->range && found->second < chosenOrder)) {
                chosen = data;
                chosenOrder = found->second;
            }
        }
        // Else the reached cell nearest in straight line to any cell of the enemy.
        if (!chosen) chosen = NearestReached(reached, enemy->GetGridNodes());
        if (!chosen) continue;
        auto entry = flood->GetNodeData(chosen->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        info.targetDestroyableInfo = std::make_shared<Grids::TargetDestroyableInfo>(unit, target);
        // When the nearest cell is the enemy's own, the candidate keeps its target but gets no
        // path.
        if (chosen->node == enemy->GetGridNode()) continue;
        // Only the path is cut back; info.destination stays the chosen cell, which may lie several
        // turns away.
        info.path = PathTo(*CutBack(*chosen));
    }
}

} // namespace Cindral::Dungeon::AI
