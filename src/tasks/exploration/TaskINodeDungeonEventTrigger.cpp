/*
 * Takes a node from being reached to its dialog or its direct actions. The start action and the
 * objective tutorial belong to a node not yet started; the triggered action and the final
 * hand-over run on later visits too. The popup is yielded to before the triggered action is added,
 * so the event does not open ahead of the tutorial.
 */
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"

#include "actions/ActionINodeDungeonEventStart.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/battle/ActionDungeonEventTriggered.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"
#include "timelines/StepExplorationFmodMusicStop.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskINodeDungeonEventTrigger::TaskINodeDungeonEventTrigger(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

Brasswick::Engine::Routine TaskINodeDungeonEventTrigger::Execute()
{
    if (!item) co_return;
    const auto event = item->GetDungeonEvent();
    const auto* story = Entities::StoryLibrary::Instance();
    // The null test on event matters: without it, a node with no event would match an unset
    // tutorialEndEvent and stop the music.
    if (event && story && story->tutorialEndEvent == event) AppendStep(std::make_shared<Timelines::StepExplorationFmodMusicStop>());

    // Remembers the answer from before the start action is added, because the dialog task further
    // down still needs it.
    bool isFirstTime = false;
    if (!item->GetIsStarted()) {
        isFirstTime = true;
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeDungeonEventStart>(item));
        if (item->GetObjective()) {
            // Without the library, its dialog or a campaign the popup shows nothing and ends.
            std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
            if (story && story->tutoExploRoomObjective) messages = story->tutoExploRoomObjective->messages;
            // Stays null unless the whole save chain exists; the popup is created either way.
            Saves::SaveDataStarholdStory::TutorialStatePtr state;
            const auto* save = Saves::SaveManager::Get();
            if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoExploRoomObjective;
            co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
                Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, std::move(messages), std::move(state), 0.0f));
        }
    }

    AddAction(std::make_shared<Battle::Actions::ActionDungeonEventTriggered>(item));

    // A node without an event takes the dialog branch, since noDialogActions can be read only from
    // an event.
    if (event && event->noDialog) {
        co_yield Task::Execute(std::make_shared<TaskINodeDungeonEventActionTrigger>(item, event->noDialogActions, true, true));
    } else {
        co_yield Task::Execute(std::make_shared<TaskExploEventDialog>(item, true, true, isFirstTime));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
