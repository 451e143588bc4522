/*
 * Strips the player's side of its tactical points, with the cast shown on the owner. Execute
 * yields the base task, reads the points, queues the protocol text, effects and loss text, then
 * adds the spend action and waits for the timeline to empty.
 */
#include "tasks/enemy/TaskSkillLordQuthranCollectCognitionExecute.h"

#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/ColorConstant.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermReclaim = "HUD/ReclaimProtocol";
constexpr const char* kTermLoseCognition = "Effects/HUD_Lose_Cognition";
constexpr float kTextDuration = 1.5f;
constexpr float kAbilityWait = 1.0f;
constexpr float kEndWait = 1.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillLordQuthranCollectCognitionExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    // The lookups come before the first step, so a missing owner, player or player data shows no
    // text and spends nothing.
    if (!owner || !cindral || !cindral->GetNodePlayerData()) co_return;
    // Read once and used twice, so the loss text and the spend action carry the same number: with
    // 7 points held, both get 7. At 0 the sequence still plays, with 0 in both.
    const int points = cindral->GetNodePlayerData()->tacticalPoint;

    auto protocol = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, kTextDuration);
    protocol->SetLine2(AbilitySteps::Term(kTermReclaim), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    AppendStep(protocol);
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::quthranCognitionSteal, owner));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::Wait(kAbilityWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericBuffAdded, owner));
    auto loss = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, kTextDuration);
    loss->SetLine1(AbilitySteps::Term(kTermLoseCognition, {points}), Entities::ColorConstant::cognitionUIColor);
    AppendStep(loss);

    // Taken from the player's side only: the lord's side gains nothing.
    AddAction(std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(cindral, nullptr, points, false));
    AppendStep(AbilitySteps::Wait(kEndWait));
    // Keeps the task from finishing while steps it queued are still on the timeline.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
