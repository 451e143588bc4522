/*
 * Plays the cognition gain on the task passed in: steps are appended to it, while the points come
 * from a nested task. TaskBuffIncreaseCognition<T> passes itself as that task, so one body serves
 * each buff type. All checks come before the first step, so a refused gain shows nothing.
 */
#include "tasks/buffs/TaskBuffIncreaseCognition.h"

#include "blackbox/Task.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeConfig.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "tasks/buffs/BuffEffectSteps.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
// Shared by both waits and the text, so a change here moves all three together.
constexpr float kHold = 1.3f;
constexpr const char* kTermGain = "Effects/HUD_Gain_Cognition";
constexpr const char* kTermName = "Skill/EnhancedAnalyticsName";
} // namespace

// The holder must not be null, as its centre is read below; the template's Execute tests it before
// calling.
Brasswick::Engine::Routine RunBuffIncreaseCognition(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int pointToAdd)
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    if (!side) {
        Brasswick::Engine::Log::Warning("[TaskBuffIncreaseCognition] no player side; no cognition added");
        co_return;
    }
    // A gauge holding even one point ends the routine, without a warning.
    if (!Config::SearchNodePlayerConstraints::IsCognitionGaugeEmpty() || Config::SearchNodePlayerConstraints::IsCognitionGaugeFull()) {
        co_return;
    }
    BuffEffectSteps::CentreCamera(task, holder, kCameraTolerance, "TaskBuffIncreaseCognition");
    task.AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(holder, Entities::NodeConfig::TRIGGER::Praying, true));
    BuffEffectSteps::Wait(task, kHold);
    // Yielding here puts the gain ahead of the effect and text, which are appended only
    // afterwards.
    co_yield task.Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(side, pointToAdd));

    // Read after the yield, so the effect uses the holder's position at that moment.
    const glm::vec3 centre = holder->GetCenterPosition();
    BuffEffectSteps::PlayEffect(task, &Brasswick::Libraries::VFXLibrary::cognitionExtractionAlone, centre, centre);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(holder, kHold);
    text->SetLine1(BuffEffectSteps::Term(kTermGain, pointToAdd), Entities::ColorConstant::cognitionUIColor);
    text->SetLine2(BuffEffectSteps::Term(kTermName), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    task.AppendStep(text);
    BuffEffectSteps::Wait(task, kHold);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
