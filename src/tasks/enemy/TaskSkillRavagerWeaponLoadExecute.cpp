/*
 * Queues the whole loading sequence in one pass after the base class's execution. The order of the
 * steps is the order of play, and two virtual methods, AddLoad and StopFade, let a subclass change
 * the load and the fade without repeating the sequence.
 */
#include "tasks/enemy/TaskSkillRavagerWeaponLoadExecute.h"

#include "actions/ActionNodeVexilRavagerWeaponLoad.h"
#include "blackbox/StepCallback.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilRavager.h"
#include "tasks/abilities/AbilitySteps.h"
#include "vfx/VFXLumivellSnapshotHold.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermLoading = "HUD/LoadingWeapon";
constexpr float kCameraTolerance = 2.0f;
constexpr float kSnapshotFadeIn = 2.0f;
constexpr float kBeforeText = 0.2f;
constexpr float kTextDuration = 1.5f;
constexpr float kAfterLoad = 1.0f;
constexpr float kEndWait = 0.5f;

} // namespace

void TaskSkillRavagerWeaponLoadExecute::AddLoad()
{
    // The null test must come first, since typeid on a null pointer's target throws. A subclass of
    // the platform fails the exact match and loads nothing.
    if (!item || typeid(*item) != typeid(Entities::NodeVexilRavager)) return;
    AddAction(std::make_shared<Actions::ActionNodeVexilRavagerWeaponLoad>(dynamic_cast<Entities::NodeVexilRavager*>(item)));
}

Brasswick::Engine::Routine TaskSkillRavagerWeaponLoadExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;

    AppendStep(AbilitySteps::CameraCentre(owner->GetPosition(), kCameraTolerance));
    // The loading's share of the data-net snapshot, shared with whatever else plays under it:
    // held by its own two steps, and given back when they are dropped unplayed.
    const auto snapshot = std::make_shared<Effects::VFXLumivellSnapshotHold>();
    // Read once, so the hold and the release get the same fade: 2 seconds here, 1 second in the
    // heavy platform's subclass.
    const float fadeOut = StopFade();
    // Both callbacks copy the shared pointer, so the hold object outlives this routine for as long
    // as either step exists.
    auto hold = [snapshot, fadeOut] { snapshot->Hold(kSnapshotFadeIn, fadeOut); };
    auto release = [snapshot, fadeOut] { snapshot->Release(fadeOut); };
    const auto holdStep = std::make_shared<Blackbox::Steps::StepCallback>(std::move(hold));
    const auto releaseStep = std::make_shared<Blackbox::Steps::StepCallback>(std::move(release));
    AppendStep(holdStep);
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Loading_Weapon));
    AppendStep(AbilitySteps::Wait(kBeforeText));
    AppendStep(AbilitySteps::WhiteText(owner, kTextDuration, AbilitySteps::Term(kTermLoading)));
    // Adds nothing for another kind of owner; the steps around it are queued all the same.
    AddLoad();
    AppendStep(AbilitySteps::Wait(kAfterLoad));
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Loading_Weapon_End));
    AppendStep(releaseStep);
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
