/*
 * Pays through the base Execute, settles every cell, then alternates queued steps (camera, fades,
 * waits) with awaited teleports. All choices are made before the first step is queued, so each
 * early exit leaves both units where they stand. The small methods forward to HelmrikCellChoice
 * for this task's owner; the flag true asks for a cell with a free neighbour, because the
 * bodyguard needs a place beside the one given to the target.
 */
#include "tasks/enemy/TaskSkillHelmrikAssist.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilHelmrik.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/enemy/HelmrikBlink.h"
#include "tasks/enemy/HelmrikCellChoice.h"

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kPhase = 0.4f;
constexpr float kBesideWait = 1.4f;
constexpr float kCameraTolerance = 2.0f;
} // namespace

Grids::GridNode* TaskSkillHelmrikAssist::FindGridNodeNearUmbrath() const
{
    return HelmrikCellChoice::FindGridNodeNearUmbrath(item, true);
}

Grids::GridNode* TaskSkillHelmrikAssist::FindGridNode() const
{
    return HelmrikCellChoice::FindGridNode(item, true);
}

Grids::GridNode* TaskSkillHelmrikAssist::GetSafest(const std::vector<Grids::GridNode*>& candidates) const
{
    return HelmrikCellChoice::GetSafest(item, candidates);
}

float TaskSkillHelmrikAssist::GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells)
{
    return HelmrikCellChoice::GetMinDistance(cell, cells);
}

bool TaskSkillHelmrikAssist::HasFreeNodeNearby(const Grids::GridNode& cell)
{
    return HelmrikCellChoice::HasFreeNodeNearby(cell);
}

Brasswick::Engine::Routine TaskSkillHelmrikAssist::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    // Payment has already run here, so a null owner or one of another type stops after it, without
    // moving.
    if (!dynamic_cast<Entities::NodeVexilHelmrik*>(owner)) co_return;

    Grids::GridNode* selected = FindGridNodeNearUmbrath();
    if (!selected) selected = FindGridNode();
    if (!selected) co_return;
    Grids::GridNode* nearNode = HelmrikCellChoice::RandomFreeNodeNearby(selected);
    // Missing target info, or a target without a unit, is carried on as a null cell rather than
    // dereferenced.
    Entities::INodeDestroyable* guarded = target ? target->GetTarget() : nullptr;
    Grids::GridNode* targetNode = guarded ? guarded->GetGridNode() : nullptr;
    Grids::GridNode* selectedTargetNode = HelmrikCellChoice::RandomFreeNodeNearby(targetNode);
    // Without a free cell beside the target or beside the destination, there is nowhere to
    // put one of the two: the rescue stops here, paid, and nobody moves.
    if (!nearNode || !selectedTargetNode) co_return;
    // Copied before anybody moves: the teleports below work from these three points and look no
    // cell up again.
    const glm::vec3 beside = selectedTargetNode->Position();
    const glm::vec3 guardSafe = nearNode->Position();
    const glm::vec3 safe = selected->Position();

    // Out, and beside the target.
    AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
    AppendStep(HelmrikBlink::Phase(owner, kPhase, 0.0f));
    // The wait has the fade's own length, so the bodyguard is out of sight before it changes
    // place.
    AppendStep(AbilitySteps::Wait(kPhase));
    co_yield HelmrikBlink::Teleport(*this, owner, beside, true);

    // The centre is read again after the awaited teleport, so the camera goes to the new place,
    // not the old one.
    AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
    AppendStep(HelmrikBlink::Phase(owner, kPhase, 1.0f));
    // Longer than the fade (1.4 against 0.4), so the bodyguard is seen beside the target before
    // both fade out.
    AppendStep(AbilitySteps::Wait(kBesideWait));
    AppendStep(HelmrikBlink::Phase(owner, kPhase, 0.0f));
    AppendStep(HelmrikBlink::Phase(guarded, kPhase, 0.0f));
    AppendStep(AbilitySteps::Wait(kPhase));

    // Both to safety: the bodyguard beside the destination, the target on it.
    co_yield HelmrikBlink::Teleport(*this, owner, guardSafe, false);
    co_yield HelmrikBlink::Teleport(*this, guarded, safe, false);
    // Both refreshes come after both teleports, so neither unit is refreshed while the other still
    // stands on its old cell.
    std::shared_ptr<Blackbox::Tasks::ITask> refreshOwner = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(owner, true, true);
    co_yield Task::Execute(std::move(refreshOwner));
    std::shared_ptr<Blackbox::Tasks::ITask> refreshTarget = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(guarded, true, true);
    co_yield Task::Execute(std::move(refreshTarget));

    AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
    AppendStep(HelmrikBlink::Phase(owner, kPhase, 1.0f));
    AppendStep(HelmrikBlink::Phase(guarded, kPhase, 1.0f));
    AppendStep(AbilitySteps::Wait(kPhase));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
