/*
 * Pairs the cells in the unit's move range with the traps found around them. OnStart caches the
 * move skill, the range and the movable view of the unit; OnUpdate then calls GetSearchInfos to
 * list the moves and GetTargetActions to search from each, and publishes the plans. The two steps
 * share searchInfos, so their order matters, and a subclass can replace both and keep the rest.
 */
#include "ai/GetTargetsMitesTrapWithMove.h"

#include "ai/GetTargetsWithMove.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetNodeMitesTrapInfo.h"
#include "grid/TargetNodeMitesTrapInfoSearch.h"
#include "grid/TargetResearcherMitesTrap.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::AI {

GetTargetsMitesTrapWithMove::SearchInfo::SearchInfo(std::shared_ptr<const Flood> destination, std::shared_ptr<const Flood> lookAt)
    : destination(std::move(destination)), LookAt(std::move(lookAt))
{
}

GetTargetsMitesTrapWithMove::~GetTargetsMitesTrapWithMove() = default;

void GetTargetsMitesTrapWithMove::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActions", sharedTargetActions);
}

float GetTargetsMitesTrapWithMove::GetMovementRangeMax() const
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || !unit->GetSkills().GetSkillMove()) return 0.0f;
    // A negative attribute, say -2, becomes 0, so the flood is not given a distance below zero.
    return std::max(0.0f, unit->GetAttributes().GetValue<Data::AttributeMovementRangeMax>());
}

void GetTargetsMitesTrapWithMove::OnStart()
{
    ConditionalINodeSkillable::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skillMove = unit ? unit->GetSkills().GetSkillMove() : nullptr;
    // Stays empty for a unit that is no INodeMovable; PathTo then leaves out the path modifiers.
    nodeMovable = NodeRef<Entities::INodeMovable>(dynamic_cast<Entities::INodeMovable*>(unit));
    if (sharedTargetActions) sharedTargetActions->Value().clear();
    // The update only appends to these two lists, so entries of an earlier run would otherwise be
    // planned again.
    targetActions.clear();
    searchInfos.clear();
    movementRangeMax = GetMovementRangeMax();
}

Brasswick::Engine::TaskStatus GetTargetsMitesTrapWithMove::OnUpdate()
{
    if (nodeSkillable) {
        GetSearchInfos();
        GetTargetActions();
    }
    if (targetActions.empty()) return Brasswick::Engine::TaskStatus::Failure;
    if (sharedTargetActions) sharedTargetActions->SetValue(targetActions);
    return Brasswick::Engine::TaskStatus::Success;
}

void GetTargetsMitesTrapWithMove::GetSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // The start cell is reported too, so a trap beside the unit can be planned without leaving its
    // cell.
    const auto flood = GetTargetsWithMove::UnitFlood(unit, movementRangeMax, true);
    if (!flood) return;
    for (const Flood* data : flood->GetNodesData()) {
        if (!data) continue;
        auto entry = flood->GetNodeData(data->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        // Built while the flood is still alive, since PathTo follows raw parentData pointers.
        info.path = GetTargetsWithMove::PathTo(unit, nodeMovable.Get(), *data);
    }
}

void GetTargetsMitesTrapWithMove::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    auto researcher = std::make_shared<Grids::TargetResearcherMitesTrap>(SEARCH_RANGE);
    // One search object serves all candidates, so look-at and origin must be set anew before each
    // SearchTarget.
    Grids::TargetNodeMitesTrapInfoSearch search(unit, researcher);
    for (const SearchInfo& info : searchInfos) {
        if (!info.path || !info.destination || !info.LookAt) continue;
        search.SetLookAt(info.LookAt->node->Position());
        search.SetOrigin(info.destination->node);
        search.SearchTarget(false);
        for (const auto& found : search.GetTargets()) {
            auto plan = std::make_shared<Grids::TargetAction>(found);
            // Plans for several traps found from one cell share the same path and destination
            // objects.
            plan->AddMove(info.path, info.destination);
            targetActions.push_back(std::move(plan));
        }
    }
}

} // namespace Cindral::Dungeon::AI
