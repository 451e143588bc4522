/*
 * Builds the jump from steps that move the body and actions that teleport the unit. The rise comes
 * first, then a teleport and state refresh above the destination, then the descent with a second
 * teleport and refresh on the ground. The two helpers return null when the model or the library
 * lacks something, and the routine tests each result before it queues the step.
 */
#include "tasks/enemy/TaskSkillSentinelJumpExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepGameObjectSetActive.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

constexpr float kLandingEffectDelay = 1.0f;
constexpr float kLandingCameraTolerance = 0.0f;

// The jetpack's attachment point on the unit's model; null when the model has none.
Brasswick::Engine::GameObject* JetpackPoint(Entities::INode* owner)
{
    Brasswick::Rendering::NodeRenderer3D* renderer = owner->GetNodeRenderer();
    if (!renderer) return nullptr;
    Brasswick::Engine::Transform* point = renderer->GetPoint(TaskSkillSentinelJumpExecute::JETPACK_POINT);
    // A point equal to the renderer's own transform counts as missing. Otherwise the later
    // SetActive(false) would switch off the renderer's whole object instead of the jetpack.
    if (!point || point == renderer->GetTransform()) return nullptr;
    return point->GetGameObject();
}

// The library's effect at the point, or nothing (with a warning) when the library lacks it.
std::shared_ptr<Blackbox::Steps::StepVFXPlay<Effects::VFX>> Effect(std::string Brasswick::Libraries::VFXLibrary::*effect,
                                                                    const char* name, glm::vec3 point)
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    // A missing library gives an empty path too, so both cases end in the same warning and a null
    // result, which the caller has to test.
    const std::string path = library ? library->*effect : std::string();
    if (path.empty()) {
        Brasswick::Engine::Log::Warning(std::string("[TaskSkillSentinelJumpExecute] VFXLibrary.") + name + ": no template; no effect");
        return nullptr;
    }
    return std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, point);
}

} // namespace

Brasswick::Engine::Routine TaskSkillSentinelJumpExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::Node* scene = owner ? owner->Get() : nullptr;
    Brasswick::Engine::GameObject* body = scene ? scene->GetGameObject() : nullptr;
    // One test covers a missing owner, node or game object, as each pointer above falls to null
    // with the one before it.
    if (!body) co_return;

    const glm::vec3 up(0.0f, ELEVATION, 0.0f);
    Brasswick::Engine::GameObject* jetpack = JetpackPoint(owner);
    if (!jetpack) {
        Brasswick::Engine::Log::Warning("[TaskSkillSentinelJumpExecute] " + Config::NodeName::Of(owner) + " has no " +
                                        JETPACK_POINT + "; the jetpack stays dark");
    }
    // The rise starts from where the body is now, read before this routine queues any movement:
    // from (4, 0, 6) it goes to (4, 20, 6).
    const std::vector<glm::vec3> upPath{body->GetTransform().Position() + up};
    const std::vector<glm::vec3> downPath{destination};

    // Take-off.
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(owner, destination, TURN_DEGREES_PER_SECOND, Brasswick::Engine::Ease::InSine));
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Jetpack));
    // The jetpack lights up and the body leaves the ground only after the animation reports that
    // it is ready.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::Jetpack_Ready));
    if (jetpack) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectSetActive>(jetpack, true));
    if (auto start = Effect(&Brasswick::Libraries::VFXLibrary::jetpackJumpStart, "jetpackJumpStart", owner->GetCenterPosition())) {
        AppendStep(start);
    }
    // The rise gets twice the speed of the descent, 20 against 10, and a linear ease where the
    // descent slows towards its end.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTranslate>(body, upPath, SPEED * 2.0f, false,
                                                                          Brasswick::Engine::Ease::Linear));

    // In the air above the destination.
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(owner, destination + up, true));
    // The refresh follows the first teleport directly, so it works with the unit in the air above
    // the destination, not at its old cell.
    std::shared_ptr<Blackbox::Tasks::ITask> refreshAbove = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(owner, true, true);
    co_yield Task::Execute(std::move(refreshAbove));

    // Landing.
    AppendStep(AbilitySteps::CameraCentre(destination, kLandingCameraTolerance));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTranslate>(body, downPath, SPEED, false,
                                                                          Brasswick::Engine::Ease::OutExpo));
    if (auto impact = Effect(&Brasswick::Libraries::VFXLibrary::jetpackAOE, "jetpackAOE", destination)) {
        // The delay is set on the step itself, before it is queued, because the helper builds the
        // effect without one.
        impact->SetDelay(kLandingEffectDelay);
        AppendStep(impact);
    }
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Jetpack_End));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::Jetpack_End));
    // Matches the earlier activation under the same test, and comes after the end event so that
    // the jetpack stays lit through the landing animation.
    if (jetpack) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectSetActive>(jetpack, false));

    // Replaces the raised position with the cell itself. Without it the unit's last teleport would
    // leave it 20 above the ground, and the refresh that follows is needed because the first one
    // saw it up there.
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(owner, destination, true));
    std::shared_ptr<Blackbox::Tasks::ITask> refreshLanded = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(owner, true, true);
    co_yield Task::Execute(std::move(refreshLanded));

    // Comes after both event waits, so neither of them loses the event it is waiting for.
    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(scene));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
