#include "tasks/battle/TaskTutorialPopup.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskTutorialPopup::TaskTutorialPopup(POSITION position, std::vector<std::string> messages, State state, float wait)
    : position(position), messages(std::move(messages)), state(std::move(state)), wait(wait)
{
}

Brasswick::Engine::Routine TaskTutorialPopup::Execute()
{
    if (!state || state->isEnded || messages.empty()) co_return;
    state->isEnded = true;
    Blackbox::StandInCalls::Note("TaskTutorialPopup " + messages.front());
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
