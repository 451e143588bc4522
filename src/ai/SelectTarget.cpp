/*
 * Runs one choice per evaluation: OnUpdate clears the last result, calls the ChooseTarget override
 * and publishes what it set. The plan helpers give overrides ready criteria; each turns a plan
 * into a number, or nothing to skip it, and leaves the walk over the list to BestOf. They pass
 * Ties::LastWins, so list order decides between equal plans.
 */
#include "ai/SelectTarget.h"

#include "ai/PlanParts.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INode.h"
#include "entities/INodeSkillable.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <glm/geometric.hpp>

#include <limits>

namespace Cindral::Dungeon::AI {

using Brasswick::Engine::TaskStatus;

SelectTarget::SelectTarget() = default;
SelectTarget::~SelectTarget() = default;

void SelectTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActions", sharedTargetActions);
    fields.BindRequired("sharedTargetActionSelected", sharedTargetActionSelected);
}

TaskStatus SelectTarget::OnUpdate()
{
    targetActionSelected = nullptr;
    if (GetPlans().empty()) return TaskStatus::Failure;
    ChooseTarget();
    if (!targetActionSelected) return TaskStatus::Failure;
    // Written only on success: after a failure the shared value keeps its earlier plan, and until
    // this line HeldPlan reads that earlier plan.
    sharedTargetActionSelected->SetValue(targetActionSelected);
    return TaskStatus::Success;
}

// With Smaller, values 5, 3, 3 choose the third plan under LastWins and the second under
// FirstWins.
SelectTarget::Plan SelectTarget::BestOf(const Plans& plans, const Value& value, double start, Better better, Ties ties)
{
    double best = start;
    Plan chosen;
    const bool lastWins = ties == Ties::LastWins;
    for (const Plan& plan : plans) {
        if (!plan) continue;
        const std::optional<double> entry = value(*plan);
        if (!entry) continue;
        const bool beats = better == Better::Smaller ? *entry < best : *entry > best;
        // An entry equal to start is accepted too when the last wins, so a distance of 0 can be
        // chosen in a search for the largest that starts at 0. NaN fails both comparisons and is
        // never chosen.
        if (beats || (lastWins && *entry == best)) {
            best = *entry;
            chosen = plan;
        }
    }
    return chosen;
}

SelectTarget::Plan SelectTarget::ClosestMoveOn(const Entities::INode* target) const
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || !target) return nullptr;
    const glm::vec3 centre = unit->GetCenterPosition();
    return BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto position = PlanParts::DestinationPosition(plan);
            // Nodes are compared by address; a plan without a move destination, or on another
            // target, is skipped rather than scored.
            if (!position || PlanParts::TargetNode(plan) != target) return std::nullopt;
            return glm::distance(*position, centre);
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
}

SelectTarget::Plan SelectTarget::MaxMoveRangeOn(const Entities::INode* target) const
{
    if (!target) return nullptr;
    std::vector<Grids::GridNode*> cells = target->GetGridNodes();
    // A target that lists no cells is measured by its single grid node; if that is null, the loop
    // below skips it.
    if (cells.empty()) cells.push_back(target->GetGridNode());
    return BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto position = PlanParts::DestinationPosition(plan);
            if (!position || PlanParts::TargetNode(plan) != target) return std::nullopt;
            // To the target's nearest cell: a large target is as near as its closest edge.
            std::optional<float> nearest;
            for (const Grids::GridNode* cell : cells) {
                if (!cell) continue;
                const float distance = glm::distance(*position, cell->GetPosition());
                // Cells at 2 and 4 from the destination make the plan's value 2, so a plan whose
                // nearest cell is 3 away beats it.
                if (!nearest || distance < *nearest) nearest = distance;
            }
            if (!nearest) return std::nullopt;
            return *nearest;
        },
        0.0, Better::Larger, Ties::LastWins);
}

// Measures from where the unit stands, not from the plan's destination, so plans on one target tie
// and the last of them is chosen.
SelectTarget::Plan SelectTarget::ByTargetDistance(Better better) const
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return nullptr;
    const glm::vec3 centre = unit->GetCenterPosition();
    return BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const Entities::INode* target = PlanParts::TargetNode(plan);
            if (!target) return std::nullopt;
            return glm::distance(centre, target->GetCenterPosition());
        },
        better == Better::Smaller ? std::numeric_limits<float>::max() : 0.0, better, Ties::LastWins);
}

SelectTarget::Plan SelectTarget::ByTargetHealth(Better better) const
{
    return BestOf(
        GetPlans(),
        [](const Grids::TargetAction& plan) -> std::optional<double> {
            Entities::INodeDestroyable* target = PlanParts::Target(plan);
            Entities::EntityLife* life = target ? target->GetLife() : nullptr;
            // A target without life data is skipped instead of counting as health 0, which could
            // win a Smaller search.
            if (!life) return std::nullopt;
            return life->Get(Entities::EntityLife::TYPE::HEALTH);
        },
        better == Better::Smaller ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min(), better,
        Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
