/*
 * Turns the action's descriptions into story messages, in order, and shows them as one timeline
 * step. The inherited trigger routine runs first, and the task then holds its caller until the
 * timeline is empty.
 */
#include "tasks/events/TaskEventActionDialog.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventSoundKey.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"

#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionDialog::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    if (!dialogAction) co_return;
    std::vector<UI::StoryManager::StoryMessage> messages;
    messages.reserve(dialogAction->descriptions.size());
    for (const auto& line : dialogAction->descriptions) {
        // Null entries are dropped, so messages can end up shorter than the reserved size, or
        // empty; the show step is queued either way.
        if (!line) continue;
        UI::StoryManager::StoryMessage message;
        message.text = line->description;
        message.character = line->character;
        message.oneSentence = line->onlyOneSentence;
        message.oneSoundEventOnly = line->oneSoundEventOnly;
        message.dialogEvent = DungeonEventSoundKey::Checked(line->customFmodEvent, "customFmodEvent");
        messages.push_back(std::move(message));
    }
    AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)));
    // Without this wait the routine would finish as soon as the step is queued.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
