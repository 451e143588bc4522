/*
 * Raises the gauge, then works through the consequences in order: modifiers, panel, awakable
 * objects, listeners. Each yielded part ends before the next begins, so the panel finds the new
 * level's modifier already drawn and objects wake only once the player has continued. The panel's
 * wait is joined to the input by newLevelEnded, which the continue handler sets and NewLevel
 * polls.
 */
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"

#include "blackbox/StepInputContext.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "helpers/SearchDungeonConstraints.h"
#include "helpers/SearchINodeAwakableFactory.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/battle/ActionDungeonAwakeIncrease.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonModifierRefresh.h"
#include "tasks/interactive/TaskINodeAwakableActivate.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease.h"
#include "timelines/StepUIDungeonAwakePopupHide.h"
#include "timelines/StepUIDungeonAwakePopupShow.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/input/InputInterpreterUIVexilAwakening.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDungeonAwakeIncrease::Execute()
{
    if (!Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    // Taken before the action, since the level change can only be seen by comparing both sides of
    // it.
    const AWAKE_LEVEL before = DungeonManager::GetAlarmLevel();
    AddAction(std::make_shared<Battle::Actions::ActionDungeonAwakeIncrease>(nb));
    co_yield Execute(std::make_shared<TaskDungeonModifierRefresh>());
    // The levels are compared, not counted: a raise from level 1 to level 3 opens one panel, for
    // level 3. A raise that stays inside a level opens none.
    if (DungeonManager::GetAlarmLevel() != before) co_yield NewLevel();

    const int level = static_cast<int>(DungeonManager::GetAlarmLevel());
    for (Entities::INodeAwakable* awakable : Config::SearchINodeAwakableFactory::GetAll()) {
        // At level 3, objects with awake level 1, 2 or 3 are activated and one with level 4 is
        // skipped. The level is read once, so the whole walk uses the same threshold.
        if (!awakable || static_cast<int>(awakable->GetAwakeLevel()) > level) continue;
        co_yield Execute(std::make_shared<Interactive::Tasks::TaskINodeAwakableActivate>(awakable));
        // Only awakables that are also interactive get the automatic execution, after their own
        // activation has finished.
        if (auto* interactive = dynamic_cast<Entities::INodeInteractive*>(awakable)) co_yield Active(interactive);
    }

    if (OnAwakeIncrease.Count() > 0) {
        const auto& gauge = DungeonManager::dungeonAwakeGauge;
        // Without a gauge the listeners receive 0 as the value, still with the maximum.
        OnAwakeIncrease.Invoke(gauge ? gauge->GetAwakeValue() : 0, DungeonAwakeGauge::GetMaxAwakeValue());
    }
}

Brasswick::Engine::Routine TaskDungeonAwakeIncrease::NewLevel()
{
    using Blackbox::Steps::StepInputContext;
    auto modifier = DungeonManager::GetDungeonModifier(DungeonManager::GetAlarmLevel());
    // The panel's input context is queued ahead of the panel, and InputContextNone replaces it
    // after the hide step at the end, whether or not the panel could be waited for.
    AppendStep(std::make_shared<StepInputContext<UI::InputContextUIVexilAwakening>>(0));
    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakePopupShow>(modifier));

    auto* context = Brasswick::Input::InputManager::Get<UI::InputContextUIVexilAwakening>();
    auto* panel = context ? context->Get<UI::InputInterpreterUIVexilAwakening>() : nullptr;
    if (panel) {
        // Bound to this task, so it must be removed before the task goes away. The same delegate
        // serves Add and Remove, which lets the event find the entry again.
        const Brasswick::Delegates::Delegate<> handler(this, &TaskDungeonAwakeIncrease::OnContinueTriggered);
        panel->OnContinueTriggered.Add(handler);
        while (!newLevelEnded) co_yield Brasswick::Utils::CustomWaitForNextFrame();
        // Reached once OnContinueTriggered has set the flag. The flag is not reset, which suits a
        // task that opens the panel at most once per run.
        panel->OnContinueTriggered.Remove(handler);
    } else {
        // Nothing could ever continue the panel: waiting would hold the mission for good.
        Brasswick::Engine::Log::Error("[TaskDungeonAwakeIncrease] the input has no InputContextUIVexilAwakening; "
                                      "the awakening panel is not waited for");
    }

    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakePopupHide>());
    AppendStep(std::make_shared<StepInputContext<Brasswick::Input::InputContextNone>>(0));
    co_yield Execute(Battle::Tasks::TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoExploAwakeIncrease,
                                                                 &Saves::SaveDataStarholdStory::tutoExploAwakeIncrease,
                                                                 "tutoExploAwakeIncrease"));
}

Brasswick::Engine::Routine TaskDungeonAwakeIncrease::Active(Entities::INodeInteractive* interactive)
{
    co_yield Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease>(interactive, false));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
