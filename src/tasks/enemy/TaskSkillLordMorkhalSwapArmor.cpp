/*
 * Exchanges the owner's two armour values through a pair of max-set actions, wrapped in text,
 * trigger and effect. Execute yields the base task, queues the cast, reads both values, adds both
 * actions and waits for the timeline to empty before it hides the health display.
 */
#include "tasks/enemy/TaskSkillLordMorkhalSwapArmor.h"

#include "actions/ActionINodeDestroyableArmorEnergeticMaxSet.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxSet.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermShroud = "HUD/NightmareShroud";
constexpr float kTextDuration = 1.5f;
constexpr float kWait = 1.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillLordMorkhalSwapArmor::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using TYPE = Entities::EntityLife::TYPE;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    auto* owner = dynamic_cast<Entities::INodeDestroyable*>(item);
    Entities::EntityLife* life = owner ? owner->GetLife() : nullptr;
    // An owner that is not destroyable, or has no life, ends here with the base task already run
    // and nothing shown.
    if (!owner || !life) co_return;

    // Decided once, so the hide at the end matches the show even if the scan state changes in
    // between.
    const bool showHealth = Entities::INodeDestroyableExtensions::IsScanned(owner);
    if (showHealth) AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(owner, -1.0f));
    AppendStep(AbilitySteps::WhiteText(owner, kTextDuration, AbilitySteps::Term(kTermShroud)));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::Wait(kWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::morkhalGlitches, owner));
    AppendStep(AbilitySteps::Wait(kWait));

    // The armour the owner holds now, not its maxima, goes over.
    const int physical = life->Get(TYPE::ARMOR_PHYSICAL);
    const int energetic = life->Get(TYPE::ARMOR_ENERGETIC);
    // Both values were read before either action is added, so neither sees the other's result: 30
    // physical and 10 energetic become maxima of 10 and 30.
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorPhysicalMaxSet>(owner, energetic));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorEnergeticMaxSet>(owner, physical));

    AppendStep(AbilitySteps::Wait(kWait));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (showHealth) AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(owner));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
