/*
 * Pays, stages the strike on the target and turns the rule's values into cognition. The steps are
 * appended in the order they should play, with the gain placed behind the wait for the hit.
 */
#include "tasks/abilities/TaskSkillTendrachCognitionExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/CognitionGain.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr const char* kSound = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach";
} // namespace

Brasswick::Engine::Routine TaskSkillTendrachCognitionExecute::Execute()
{
    // The local copy keeps this target's info alive across the waits, even if AddTargetInfo
    // replaces the member meanwhile.
    const std::shared_ptr<Grids::TargetDestroyableInfo> target = targetInfo;
    Entities::INodeDestroyable* struck = target ? target->GetTarget() : nullptr;
    if (!struck || !item) co_return;
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // Read once, after the payment, and used for both reactions: a dead unit neither turns to the
    // owner nor plays the hurt trigger, but the draw below still takes place.
    const bool alive = Config::SearchAllConstraints::NotDead(struck);
    AppendStep(AbilitySteps::LookAt(owner, target->GetTargetPoint(), false, false));
    if (alive) AppendStep(AbilitySteps::LookAt(struck, owner->GetCenterPosition(), true, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Attack_Tendrach));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    // Ties the hurt reaction to the owner's Attack_Hit event instead of a fixed delay.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(owner->Get(), Entities::NodeConfig::EVENT::Attack_Hit));
    if (alive) AppendStep(AbilitySteps::Trigger(struck, TRIGGER::Hurt_Melee));
    // A rule without values gives 0; its aim has already reported it.
    const int amount = CognitionGain::Draw(target->GetDamages());
    // The sum is drawn once and reused, so the gauge and the text below work from the same number.
    co_yield CognitionGain::Give(*this, amount);
    CognitionGain::AppendShown(*this, owner, amount);
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(owner->Get()));
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(struck->Get()));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
