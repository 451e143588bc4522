/*
 * Plays one hit on the target named by its hit info, along one of two paths. Execute checks the
 * target, then runs Pushback when the skill throws a target that can be thrown, else Hurt. Hurt
 * announces the hit, waits for the callback, queues an animation or a ragdoll fall and runs the
 * damage task, while Pushback leaves those parts to the push-back task. Both end in Kill, so the
 * reaction pass and the kill task come last. Hurt, Kill and ImpulseRay use hitInfo without testing
 * it and rely on the check in Execute.
 */
#include "tasks/unitturn/TaskINodeSkillableHit.h"

#include "actions/ActionINodeDestroyableHurt.h"
#include "actions/ActionINodeDestroyableHurtBegin.h"
#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "actions/ActionINodeDestroyableHurtInit.h"
#include "blackbox/BlackboxConfig.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributePushBack.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/RagdollConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/core/Log.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "saves/GameConfig.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"
#include "tasks/unitturn/TaskINodePushBackFactory.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "timelines/StepNodeRenderer3DModelRagdollActivate.h"
#include "timelines/StepNodeRenderer3DModelRagdollRayExplosion.h"
#include "timelines/StepNodeRenderer3DModelRagdollRayPush.h"

#include <glm/geometric.hpp>

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using TRIGGER = Entities::NodeConfig::TRIGGER;

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

std::vector<Brasswick::Rendering::NodeRenderer3DModel*> ModelsOf(const Brasswick::Rendering::NodeRenderer3D* renderer)
{
    // A target without a renderer gives an empty list, so the loops over the models queue nothing.
    if (!renderer) return {};
    return renderer->Gets<Brasswick::Rendering::NodeRenderer3DModel>();
}

} // namespace

TaskINodeSkillableHit::TaskINodeSkillableHit(Entities::INode* node, Entities::INodePlayer* killer,
                                             std::shared_ptr<const Grids::IHitInfo> hitInfo, Data::ISkill* skill,
                                             Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                                             Entities::NodeConfig::EVENT eventNameHitEnd)
    : TaskItem(node), killer(killer), hitInfo(std::move(hitInfo)), skill(skill), eventNameHitStart(eventNameHitStart),
      hitCallback(std::move(hitCallback)), eventNameHitEnd(eventNameHitEnd)
{
}

TaskINodeSkillableHit& TaskINodeSkillableHit::SetDisableDialog(bool value)
{
    // Hurt hands this flag to its damage task; Pushback does not use it.
    disableDialog = value;
    return *this;
}

std::string TaskINodeSkillableHit::AddToStringInfo() const
{
    return Config::NodeName::Of(item);
}

Brasswick::Engine::Routine TaskINodeSkillableHit::Execute()
{
    Entities::INodeDestroyable* target = hitInfo && hitInfo->GetInfo() ? hitInfo->GetInfo()->GetTarget() : nullptr;
    if (!target) {
        // A hit with nothing to land on: the caller goes on as if it had been played.
        Brasswick::Engine::Log::Error("A hit without hit info or target is not played: " + ToString());
        co_return;
    }
    // Without a skill the value is 0, which leads to the plain hurt.
    const float pushBack =
        skill ? skill->GetAttributes().GetValue<Data::AttributePushBack>(&skill->GetConstraints()) : 0.0f;
    // Both conditions are needed: a value of 2 on a target that cannot be pushed back still plays
    // the plain hurt.
    if (pushBack > 0.0f && Entities::INodeDestroyableExtensions::CanBePushedBack(target)) {
        co_yield Pushback(target, pushBack);
    } else {
        co_yield Hurt(target);
    }
}

Brasswick::Engine::Routine TaskINodeSkillableHit::Pushback(Entities::INodeDestroyable* target, float value)
{
    // The push-back plays the hurt, the move and the damage in its own order; its dialog flags
    // stay as they are.
    auto pushBack = std::make_shared<TaskINodePushBackFactory>(target, item, hitInfo, value, eventNameHitStart, hitCallback, skill);
    // Set on the factory because the task it makes inherits the factory's parameters.
    pushBack->SetStepSubLayer(SUB_LAYER::SUB_LAYER_1);
    co_yield Task::Execute(pushBack);
    co_yield Kill(target);
}

Brasswick::Engine::Routine TaskINodeSkillableHit::BeginHurt(Entities::INodeDestroyable* target)
{
    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtInit>(target, hitInfo));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtBegin>(target, hitInfo, eventNameHitStart));
    // An empty std::function throws when called, hence the test. The callback gets this task's own
    // layer, so its steps can go to the same lane as the hit's.
    if (hitCallback) co_yield hitCallback(target, GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER));
}

Entities::NodeConfig::TRIGGER TaskINodeSkillableHit::ChooseTrigger(bool dead) const
{
    // A missing skill or behaviour type counts as melee.
    const auto* type = skill ? skill->GetBehaviourType() : nullptr;
    const bool ranged = type && type->Is(Data::SkillBehaviourType::TYPE::ATTACK_RANGE);
    if (!dead) return ranged ? TRIGGER::Hurt_Range : TRIGGER::Hurt_Melee;
    return ranged ? TRIGGER::Hurt_Range_Death : TRIGGER::Hurt_Melee_Death;
}

Brasswick::Engine::Routine TaskINodeSkillableHit::Hurt(Entities::INodeDestroyable* target)
{
    co_yield BeginHurt(target);

    RAGDOLL_STATE state = RAGDOLL_STATE::NONE;
    // Read after BeginHurt has been awaited, so a change made by the callback's routine counts in
    // the choice of animation and fall.
    const bool dead = Config::SearchINodeDestroyableConstraints::Dead(target);
    const TRIGGER trigger = ChooseTrigger(dead);
    Brasswick::Rendering::NodeRenderer3D* renderer = target->GetNodeRenderer();
    const auto models = ModelsOf(renderer);
    // A reviveable target falls as a ragdoll only on a critical hit; killed by another hit, it
    // keeps its death animation. The renderer is tested last, but before the block that reads it.
    if (dead && (!target->IsReviveable() || hitInfo->GetHitType() == Grids::DamageConstant::HIT_TYPE::HIT_CRITICAL) && renderer) {
        if (renderer->HasRagdoll() && !renderer->simpleRagdoll) {
            ComplexRagdoll(target, models);
            state = RAGDOLL_STATE::COMPLEX;
        }
        // The simple flag decides alone: it excludes the complex fall above and does not ask for
        // HasRagdoll here.
        if (renderer->simpleRagdoll) state = RAGDOLL_STATE::SIMPLE;
    }

    // A complex fall replaces both the hurt animation and its end action. A simple one keeps them
    // and also activates the ragdoll, but gets no impulse. With NONE only the two actions are
    // added.
    if (state != RAGDOLL_STATE::COMPLEX) {
        AddAction(std::make_shared<Actions::ActionINodeDestroyableHurt>(target, trigger, hitInfo));
        AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtEnd>(target, item, eventNameHitEnd, TRIGGER::Hurt_End));
        if (state == RAGDOLL_STATE::SIMPLE) {
            for (auto* model : models) AppendStep(std::make_shared<Timelines::StepNodeRenderer3DModelRagdollActivate>(model));
        }
    }

    // The damage task runs for each of the three states, after the visual steps have been queued.
    auto damage = std::make_shared<TaskINodeDestroyableDamage>(target, hitInfo, skill);
    damage->SetDisableDialog(disableDialog);
    co_yield Task::Execute(damage);
    co_yield Kill(target);
}

void TaskINodeSkillableHit::ComplexRagdoll(Entities::INodeDestroyable* target,
                                           const std::vector<Brasswick::Rendering::NodeRenderer3DModel*>& models)
{
    // The activation of each model is queued before the first impulse, so no ragdoll is pushed
    // while another is still to be activated. One ray and one reading of the settings serve all
    // the models.
    for (auto* model : models) AppendStep(std::make_shared<Timelines::StepNodeRenderer3DModelRagdollActivate>(model));
    const Brasswick::Engine::Ray ray = ImpulseRay(target);
    bool explosion = false;
    float strength = 0.0f;
    ReadRagdollConfig(explosion, strength);
    for (auto* model : models) AppendImpulse(model, ray, explosion, strength);
}

Brasswick::Engine::Ray TaskINodeSkillableHit::ImpulseRay(Entities::INodeDestroyable* target) const
{
    const auto& info = hitInfo->GetInfo();
    const Entities::INodeSkillable* source = info ? info->Source() : nullptr;
    glm::vec3 origin{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    if (const Entities::Node* node = target->Get(); node && node->GetGameObject()) {
        // Turns the local forward axis into the target's facing in the world. Without a game
        // object it stays the world's Z axis.
        forward = node->GetGameObject()->GetTransform().TransformDirection(forward);
    }
    if (source) {
        origin = source->GetCenterPosition() + kUp;
    } else {
        // With no source the ray starts in front of the target. For a centre of (0, 1, 0) facing
        // +Z the origin is (0, 2, 3), and a hit point at the centre gives the direction (0, -1,
        // -3) before normalizing, so the body is thrown backwards.
        origin = target->GetCenterPosition() + 3.0f * forward + kUp;
    }
    const glm::vec3 point = info ? info->GetTargetPoint() : target->GetPosition();
    // Aimed from the origin through the hit's point, so it meets the target's own bodies.
    const glm::vec3 toward = point - origin;
    Brasswick::Engine::Ray ray;
    ray.origin = origin;
    // Normalizing a zero vector would give NaN components, so when the point coincides with the
    // origin the facing is used instead.
    ray.direction = glm::length(toward) > 0.0f ? glm::normalize(toward) : forward;
    return ray;
}

void TaskINodeSkillableHit::AppendImpulse(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray,
                                          bool explosion, float strength)
{
    if (explosion) {
        AppendStep(std::make_shared<Timelines::StepNodeRenderer3DModelRagdollRayExplosion>(model, ray, strength));
    } else {
        AppendStep(std::make_shared<Timelines::StepNodeRenderer3DModelRagdollRayPush>(model, ray, strength));
    }
}

void TaskINodeSkillableHit::ReadRagdollConfig(bool& explosion, float& strength)
{
    const auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
    const auto& config = library ? library->ragdollConfig : nullptr;
    // A missing library and a missing config are handled alike. Both outputs are written on either
    // path, so the caller's initial values do not survive.
    if (!config) {
        Brasswick::Engine::Log::Error("DungeonLibrary.ragdollConfig is missing: ragdolls are pushed with the base strength");
        explosion = false;
        strength = Cindral::Boot::GameConfig::RAGDOLL_BASE_PUSH_STRENGTH;
        return;
    }
    explosion = config->useExplosion;
    strength = config->pushStrength;
}

Brasswick::Engine::Routine TaskINodeSkillableHit::Kill(Entities::INodeDestroyable* target)
{
    const auto& info = hitInfo->GetInfo();
    auto pass = std::make_shared<Battle::Tasks::TaskBattleGlobalRefresh>();
    pass->SetHit(info ? info->Source() : nullptr, target, hitInfo);
    // The reaction pass is awaited before the kill task starts, so reactions to the hit come
    // before the kill. Neither depends on whether the target died: no such test is made here.
    co_yield Task::Execute(pass);
    co_yield Task::Execute(std::make_shared<TaskINodeSkillableKill>(killer, hitInfo));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
