/*
 * Keeps two counts for the floor tasks: each move adds one to the asked count and gives its action
 * a callback that adds one to the ended count.
 */
#include "tasks/interactive/TaskQuickMetalFloor.h"

#include "actions/ActionQuickMetalRaiseTo.h"
#include "platform/routines/WaitUntil.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

void TaskQuickMetalFloor::Move(Entities::QuickMetal* block, float height, float duration)
{
    ++nbMetalToRaise;
    const std::weak_ptr<int> ended = nbMetalRaiseEnded;
    auto report = [ended]() {
        if (const std::shared_ptr<int> count = ended.lock()) ++*count;
    };
    AddAction(std::make_shared<Actions::ActionQuickMetalRaiseTo>(block, height, duration, std::move(report)));
}

Brasswick::Engine::Routine TaskQuickMetalFloor::WaitForRaises()
{
    const std::shared_ptr<int> ended = nbMetalRaiseEnded;
    // The total is fixed here, so moves asked for later are not waited for. With none asked, 0 >=
    // 0 ends the wait at once.
    const int asked = nbMetalToRaise;
    auto done = std::make_shared<Brasswick::Engine::WaitUntil>([ended, asked]() { return *ended >= asked; });
    co_yield done;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
