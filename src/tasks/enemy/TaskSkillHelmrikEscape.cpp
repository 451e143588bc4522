/*
 * Pays through the base Execute, picks one destination, then fades the owner out, teleports it and
 * fades it in again. The cell helpers forward to HelmrikCellChoice with the flag false, which
 * drops the need for a free neighbour, since only one unit moves.
 */
#include "tasks/enemy/TaskSkillHelmrikEscape.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilHelmrik.h"
#include "grid/GridNode.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/enemy/HelmrikBlink.h"
#include "tasks/enemy/HelmrikCellChoice.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kPhase = 0.4f;
constexpr float kCameraTolerance = 2.0f;
} // namespace

Grids::GridNode* TaskSkillHelmrikEscape::FindGridNodeNearUmbrath() const
{
    return HelmrikCellChoice::FindGridNodeNearUmbrath(item, false);
}

Grids::GridNode* TaskSkillHelmrikEscape::GetSafest(const std::vector<Grids::GridNode*>& candidates) const
{
    return HelmrikCellChoice::GetSafest(item, candidates);
}

float TaskSkillHelmrikEscape::GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells)
{
    return HelmrikCellChoice::GetMinDistance(cell, cells);
}

Brasswick::Engine::Routine TaskSkillHelmrikEscape::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!dynamic_cast<Entities::NodeVexilHelmrik*>(owner)) co_return;

    Grids::GridNode* selected = FindGridNodeNearUmbrath();
    // The random far cell is drawn only when the first search gives nothing; it passes false too,
    // so both searches follow the same rule.
    if (!selected) selected = HelmrikCellChoice::FindGridNode(owner, false);
    if (!selected) co_return;
    const glm::vec3 safe = selected->Position();

    AppendStep(HelmrikBlink::Phase(owner, kPhase, 0.0f));
    AppendStep(AbilitySteps::Wait(kPhase));
    co_yield HelmrikBlink::Teleport(*this, owner, safe, true);

    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(owner, safe));
    // The position is read as this line runs, so it must stay below the awaited teleport for the
    // camera to follow the bodyguard.
    AppendStep(AbilitySteps::CameraCentre(owner->GetPosition(), kCameraTolerance));
    AppendStep(HelmrikBlink::Phase(owner, kPhase, 1.0f));
    AppendStep(AbilitySteps::Wait(kPhase));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
