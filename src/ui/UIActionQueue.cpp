#include "ui/UIActionQueue.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void UIActionQueue::EnqueueAction(Action action)
{
    actionQueue.push_back(std::move(action));
}

void UIActionQueue::LastAction(Action action)
{
    lastAction = std::move(action);
}

void UIActionQueue::Next()
{
    if (!actionQueue.empty()) {
        // Taken out before it runs: the step may enqueue more or call Next itself.
        Action action = std::move(actionQueue.front());
        actionQueue.pop_front();
        if (action) action();
        return;
    }
    if (!lastAction) return;
    Action action = std::move(lastAction);
    lastAction = nullptr;
    action();
}

void UIActionQueue::Clear()
{
    actionQueue.clear();
}

} // namespace Cindral::Dungeon::UI
