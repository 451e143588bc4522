/*
 * Closes a finished event and decides whether the mission goes on. Execute adds the end action,
 * queues the music, shows a tutorial after a fight and refreshes the objectives; TaskExploCheckEnd
 * then passes its verdict to AfterCheck, which leads either to the victory or back to the
 * exploration.
 */
#include "tasks/exploration/TaskINodeDungeonEventEnd.h"

#include "actions/ActionINodeDungeonEventEnd.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"
#include "tasks/exploration/TaskExploCheckEnd.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskExploVictory.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "timelines/StepExplorationFmodMusicStart.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskINodeDungeonEventEnd::TaskINodeDungeonEventEnd(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

Brasswick::Engine::Routine TaskINodeDungeonEventEnd::Execute()
{
    // Without a node the routine stops before the end check, so neither a victory nor a refresh
    // follows.
    if (!item) co_return;
    AddAction(std::make_shared<Dungeon::Actions::ActionINodeDungeonEventEnd>(item));
    auto music = std::make_shared<Timelines::StepExplorationFmodMusicStart>();
    music->SetInstant(false);
    music->SetWaitTime(1.0f);
    AppendStep(music);

    const auto event = item->GetDungeonEvent();
    // Only fight events bring up this tutorial; a node without an event skips it and still goes
    // through the rest.
    if (event && event->type == DungeonEvent::TYPE::FIGHT) {
        std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
        const auto* story = Entities::StoryLibrary::Instance();
        if (story && story->tutoExploEndEventFight) messages = story->tutoExploEndEventFight->messages;
        // Stays null without a complete save, and the messages stay empty without the story
        // dialog; the popup task is given whatever was found.
        Saves::SaveDataStarholdStory::TutorialStatePtr state;
        const auto* save = Saves::SaveManager::Get();
        if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoExploEndEventFight;
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, std::move(messages), std::move(state), 0.0f));
    }

    // The objectives are refreshed before the end check, so they are brought up to date even when
    // this event completes the mission.
    co_yield Task::Execute(std::make_shared<TaskDungeonObjectivesRefresh>(DungeonManager::mission));
    // The callback holds a raw pointer to this task, which must therefore live until AfterCheck
    // has finished.
    co_yield Task::Execute(std::make_shared<TaskExploCheckEnd>([this](bool succeeded) { return AfterCheck(succeeded); }));
}

Brasswick::Engine::Routine TaskINodeDungeonEventEnd::AfterCheck(bool succeeded)
{
    if (succeeded) {
        co_yield Task::Execute(std::make_shared<TaskExploVictory>());
        // A won mission leaves here, so the map events and the idle state are not refreshed behind
        // the victory.
        co_return;
    }
    co_yield Task::Execute(std::make_shared<TaskMapEventRefresh>(DungeonManager::map.get()));
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
