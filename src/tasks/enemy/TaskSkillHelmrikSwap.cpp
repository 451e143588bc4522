/*
 * Pays through the base Execute, checks that two different units each stand on a cell, then
 * exchanges their positions behind a fade. Both positions are saved before the first move, and the
 * teleports are awaited one by one because each changes which cells are held.
 */
#include "tasks/enemy/TaskSkillHelmrikSwap.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilHelmrik.h"
#include "grid/GridNode.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/enemy/HelmrikBlink.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kFramingSpeed = 10.0f;
constexpr float kFramingWait = 0.5f;
constexpr float kPhase = 1.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillHelmrikSwap::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::INodeDestroyable* guarded = target;
    if (!dynamic_cast<Entities::NodeVexilHelmrik*>(owner) || !guarded) co_return;
    // Both sides are cast to INode first, so that the addresses of two different interfaces can be
    // compared. A unit cannot trade places with itself.
    if (static_cast<Entities::INode*>(owner) == static_cast<Entities::INode*>(guarded)) co_return;
    Grids::GridNode* ownCell = owner->GetGridNode();
    Grids::GridNode* guardedCell = guarded->GetGridNode();
    if (!ownCell || !guardedCell) co_return;
    // With the bodyguard on A and the ally on B, this keeps A and the next line B. Read after the
    // first teleport, the cells could no longer tell who came from where.
    const glm::vec3 oldPosition = ownCell->Position();
    const glm::vec3 targetPosition = guardedCell->Position();

    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    const std::vector<glm::vec3> framed{owner->GetCenterPosition(), guarded->GetCenterPosition()};
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, framed, kFramingSpeed));
    AppendStep(AbilitySteps::Wait(kFramingWait));
    AppendStep(AbilitySteps::WhiteText(owner, TEXT_DURATION, AbilitySteps::Term(TERM)));

    AppendStep(HelmrikBlink::Phase(owner, kPhase, 0.0f));
    AppendStep(HelmrikBlink::Phase(guarded, kPhase, 0.0f));
    AppendStep(AbilitySteps::Wait(kPhase));

    co_yield HelmrikBlink::Teleport(*this, owner, targetPosition, true);
    co_yield HelmrikBlink::Teleport(*this, guarded, oldPosition, true);
    // The target leaving the bodyguard's new cell freed it: both moves again mark both cells held.
    co_yield HelmrikBlink::Teleport(*this, owner, targetPosition, false);
    co_yield HelmrikBlink::Teleport(*this, guarded, oldPosition, false);

    AppendStep(HelmrikBlink::Phase(owner, kPhase, 1.0f));
    AppendStep(HelmrikBlink::Phase(guarded, kPhase, 1.0f));
    AppendStep(AbilitySteps::Wait(kPhase));
    // Closes the framing opened above on the same camera. Every early exit stands before the
    // opening step, so none leaves the framing open.
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
