/*
 * Runs a charge in two halves: Execute pays, queues the run and moves the unit on the grid, then
 * calls Strike for each enemy the aim listed and End to let the timeline drain. Animation and
 * effects are queued steps, while buffs and pushes are tasks the routine yields to. Strike places
 * most of its steps on a layer picked by the enemy's index, so the reactions can play side by
 * side, each held back until the charger's hit event.
 */
#include "tasks/abilities/TaskSkillMeleeProtocolExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepAnimatorSetSpeed.h"
#include "blackbox/StepCameraFollow.h"
#include "blackbox/StepCameraShake.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "data/Buff.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/DamageConstant.h"
#include "grid/GridNode.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/scene/GameObject.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodePushBackFactory.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <glm/geometric.hpp>

#include <utility>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using EVENT = Entities::NodeConfig::EVENT;
using Lib = Brasswick::Libraries::VFXLibrary;
using Blackbox::Timelines::TimelineConfig;
constexpr float kFollowTolerance = 5.0f;
constexpr float kRunAnimatorSpeed = 2.0f;
// Multiplies the movement speed attribute for the run: a unit with speed 4 charges at 8.
constexpr float kRunSpeedFactor = 2.0f;
constexpr float kRunEndInAdvance = 0.2f;
constexpr float kShakeStrike = 1.0f;
constexpr float kShakeImpact = 0.6f;
constexpr float kImpactReach = 1.5f;
constexpr float kPushBack = 3.0f;
constexpr float kImmobilizeText = 1.2f;
constexpr float kEndPause = 0.5f;
constexpr const char* kTermImmobilize = "Effects/HUD_Immobilize";
constexpr const char* kBuffSound = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_MinimumDamage";

// Finds the animator of the unit's first model, or null when the unit, its renderer or a model is
// missing.
Brasswick::Engine::Animator* AnimatorOf(Entities::INode* unit)
{
    const Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return nullptr;
    const auto models = renderer->Gets<Brasswick::Rendering::NodeRenderer3DModel>();
    return models.empty() ? nullptr : models.front()->Animator();
}
} // namespace

// The enemy list is shared with the aim, not copied. It outlives the aim, but a change made to it
// there would show up here.
TaskSkillMeleeProtocolExecute::TaskSkillMeleeProtocolExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                             Grids::GridNode* destination, std::shared_ptr<Enemies> enemies)
    : TaskINodeSkillableSkillExecute(owner, skill), destination(destination), enemies(std::move(enemies))
{
}

Brasswick::Engine::Routine TaskSkillMeleeProtocolExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    // Checked before the base Execute, so a charge that cannot run is not paid for.
    if (!owner || !destination) co_return;
    co_yield TaskINodeSkillableSkillExecute::Execute();

    // The start has to be read before the teleport below, after which the owner's cell is the
    // destination and the run would have no length.
    Grids::GridNode* start = owner->GetGridNode();
    const glm::vec3 from = start ? start->Position() : owner->GetPosition();
    const glm::vec3 run = destination->Position() - from;
    // A zero-length run cannot be normalized, so it keeps a zero direction. A run from (2, 0, 2)
    // to (2, 0, 6) gives (0, 0, 1).
    const glm::vec3 normalizedDirection = glm::length(run) > 0.0f ? glm::normalize(run) : glm::vec3(0.0f);
    Brasswick::Engine::Animator* animator = AnimatorOf(owner);
    Entities::Node* node = owner->Get();
    const float speed = owner->GetAttributes().GetValue<Data::AttributeMovementSpeed>() * kRunSpeedFactor;

    AppendStep(std::make_shared<Blackbox::Steps::StepCameraFollow>(Battle::BattleManager::ContainerCamera(),
                                                                   &node->GetGameObject()->GetTransform(), 0.0f, kFollowTolerance));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Walk));
    AppendStep(std::make_shared<Blackbox::Steps::StepAnimatorSetSpeed>(animator, kRunAnimatorSpeed));
    auto move = std::make_shared<Timelines::StepINodeMove>(owner, std::vector<glm::vec3>{destination->Position()}, speed, true);
    // Lets the charge animation below begin just before the run is over, so the unit does not stop
    // between the two.
    move->SetEndInAdvance(kRunEndInAdvance);
    AppendStep(move);
    // Back to normal speed before the charge trigger, or the strike would play at the run's
    // doubled rate.
    AppendStep(std::make_shared<Blackbox::Steps::StepAnimatorSetSpeed>(animator, 1.0f));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Attack_Melee_Charge));
    // Holds the following steps of this layer until the animation reports the blow, so the camera
    // shake lands with it.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(node, EVENT::Attack_Hit));

    // The grid knows the unit at its end at once; the steps above show the run.
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(owner, destination->Position(), true));
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(owner, true, false));

    // A charge with nobody in front is still paid and still runs; it just goes on to End.
    if (enemies && !enemies->empty()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraShake>(Battle::BattleManager::ContainerCamera(), kShakeStrike));
        // Lane number handed to Strike. For enemies that are alive, dead and alive the calls get
        // 0, 1 and 1, since the dead one does not move the count on.
        int i = 0;
        for (Entities::INodeControllable* entry : *enemies) {
            if (!dynamic_cast<Entities::INodeDestroyable*>(entry)) continue;
            // A dead or unbuffable entry leaves its lane to the next one.
            const bool takesLane = !Config::SearchAllConstraints::Dead(entry) && dynamic_cast<Entities::INodeBuffable*>(entry);
            co_yield Strike(entry, i, normalizedDirection);
            if (takesLane) ++i;
        }
        AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(node));
    }
    co_yield End();
}

// Handles one enemy: a dead one is disintegrated, a living one gets the buffs and then the push.
// The steps and tasks carry the lane's layer, apart from the text and sound of each buff, which
// are queued without one.
Brasswick::Engine::Routine TaskSkillMeleeProtocolExecute::Strike(Entities::INodeControllable* entry, int index, glm::vec3 direction)
{
    Entities::INodeSkillable* owner = item;
    auto* target = dynamic_cast<Entities::INodeDestroyable*>(entry);
    const LAYER layer = TimelineConfig::GetCharacterLayer(index);
    // The wait in Execute was queued without this layer, so each lane needs its own to start its
    // reactions at the blow.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(owner->Get(), EVENT::Attack_Hit), layer);
    // The impact belongs to the blow rather than to an enemy, so higher lanes do not add to it.
    if (index == 0) {
        AppendStep(AbilitySteps::EffectAt(&Lib::impactUlmaroth, owner->GetCenterPosition() + direction * kImpactReach), layer);
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraShake>(Battle::BattleManager::ContainerCamera(), kShakeImpact), layer);
    }
    if (Config::SearchAllConstraints::Dead(entry)) {
        auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, owner);
        disintegrate->SetStepLayer(layer);
        co_yield Task::Execute(disintegrate);
        co_return;
    }
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(entry);
    // An enemy that cannot take buffs is not pushed either.
    if (!buffable) co_return;
    const Data::ISkill* skill = GetSkill();
    // A skill without this behaviour skips the buffs and goes on to the push.
    if (const auto buffs = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr) {
        for (const auto& buff : buffs->GetBuffs()) {
            auto effect = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(
                Brasswick::Libraries::VFXLibrary::Instance() ? Brasswick::Libraries::VFXLibrary::Instance()->genericDebuffAdded
                                                              : std::string(),
                entry->GetCenterPosition());
            // Parented to the enemy's pivot, so the effect travels with the unit when the push
            // moves it.
            if (Brasswick::Engine::GameObject* pivot = entry->GetPivot()) effect->SetParent(&pivot->GetTransform());
            AppendStep(effect, layer);
            AppendStep(AbilitySteps::WhiteText(entry, kImmobilizeText, AbilitySteps::Term(kTermImmobilize, {1})));
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kBuffSound));
            auto add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(buffable, buff);
            add->SetStepLayer(layer);
            co_yield Task::Execute(add);
        }
    }
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, target);
    // The push is built around a hit, so it gets one whose two amounts are 0: the enemy moves
    // without losing health.
    info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(0, 0, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
    auto push = std::make_shared<UnitTurn::Tasks::TaskINodePushBackFactory>(target, owner, std::make_shared<Grids::HitInfoFlatDamage>(info),
                                                                           kPushBack, EVENT::None, nullptr, GetSkill());
    push->SetDisableDialog(true).SetDisableDialogDamage(true);
    // Like the other tasks here, the push must have its layer set before it is executed.
    push->SetStepLayer(layer);
    co_yield Task::Execute(push);
}

Brasswick::Engine::Routine TaskSkillMeleeProtocolExecute::End()
{
    // Execute cleans these events only after strikes; this call also covers a charge that met no
    // enemy.
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(item->Get()));
    // The first wait lets the queued run and reactions finish, and the second lets the pause
    // itself pass. The aim ends the skill as soon as this routine returns, so without them the end
    // could overlap the animation.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(AbilitySteps::Wait(kEndPause));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
