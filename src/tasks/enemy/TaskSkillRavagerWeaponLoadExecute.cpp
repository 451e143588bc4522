#include "tasks/enemy/TaskSkillRavagerWeaponLoadExecute.h"

#include "actions/ActionNodeVexilRavagerWeaponLoad.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilRavager.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/mission/SoundLibrary.h"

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

// The data-net snapshot of the mission's sounds; null without them (the steps then do nothing).
Brasswick::Sound::FmodEventInstance* Snapshot()
{
    auto* sounds = Brasswick::Sound::SoundLibrary::Instance();
    return sounds ? &sounds->lumivellSnapshot : nullptr;
}
} // namespace

void TaskSkillRavagerWeaponLoadExecute::AddLoad()
{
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
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(Snapshot(), kSnapshotFadeIn));
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Loading_Weapon));
    AppendStep(AbilitySteps::Wait(kBeforeText));
    AppendStep(AbilitySteps::WhiteText(owner, kTextDuration, AbilitySteps::Term(kTermLoading)));
    AddLoad();
    AppendStep(AbilitySteps::Wait(kAfterLoad));
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Loading_Weapon_End));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(Snapshot(), StopFade()));
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
