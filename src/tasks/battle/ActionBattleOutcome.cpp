/*
 * Closes a battle in two parts: a game effect writes the outcome's state to the battle record, and
 * the steps wait, stop the sound and end with the screen chosen by the derived action. The two
 * parts do not depend on each other.
 */
#include "tasks/battle/ActionBattleOutcome.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"
#include "blackbox/StepWait.h"
#include "gameeffects/GameEffectBattleStateSet.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Battle::Actions {

namespace {
constexpr float kWait = 0.5f;
constexpr float kAmbianceFade = 2.0f;
constexpr float kBattleMusicFade = 3.0f;
} // namespace

void ActionBattleOutcome::ManageGameEffects()
{
    const auto& battleData = BattleManager::battleData;
    if (!battleData) {
        // typeid(*this) yields the derived class at run time, so the message names the outcome
        // that ran.
        Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) +
                                      "] no battle record: its state is not set");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleStateSet>(battleData, state));
}

void ActionBattleOutcome::ManageSteps()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kWait));
    // Called while the steps are queued, so the fade runs alongside the wait above.
    const auto& mission = Exploration::DungeonManager::mission;
    if (mission && !mission->IsMissionDlcSchismar()) {
        if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopAmbiance(kAmbianceFade);
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStopBattleMusic>(kBattleMusicFade));
    // Called last so the derived screen is queued behind the steps above.
    AppendOutcomeStep();
}

} // namespace Cindral::Dungeon::Battle::Actions
