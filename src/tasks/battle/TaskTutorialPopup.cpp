#include "tasks/battle/TaskTutorialPopup.h"

#include "blackbox/StandInCalls.h"
#include "entities/StoryLibrary.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskTutorialPopup::TaskTutorialPopup(POSITION position, std::vector<std::string> messages, State state, float wait)
    : position(position), messages(std::move(messages)), state(std::move(state)), wait(wait)
{
}

std::shared_ptr<TaskTutorialPopup> TaskTutorialPopup::FromStory(Dialog dialog, StoryState state, const char* name,
                                                                POSITION position, float wait)
{
    std::vector<std::string> messages;
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const std::shared_ptr<::Cindral::UI::StoryDialog>* found = library ? &(library->*dialog) : nullptr;
    if (found && *found) {
        messages = (*found)->messages;
    } else {
        Brasswick::Engine::Log::Warning(std::string("[TaskTutorialPopup] StoryLibrary.") + name +
                                        (library ? ": no dialog" : ": no library") + "; no popup");
    }
    State saved;
    const Saves::SaveState* save = Saves::SaveManager::Get();
    if (save && save->dataStarhold && save->dataStarhold->story) saved = save->dataStarhold->story.get()->*state;
    return std::make_shared<TaskTutorialPopup>(position, std::move(messages), std::move(saved), wait);
}

Brasswick::Engine::Routine TaskTutorialPopup::Execute()
{
    if (!state || state->isEnded || messages.empty()) co_return;
    state->isEnded = true;
    Blackbox::StandInCalls::Note("TaskTutorialPopup " + messages.front());
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
