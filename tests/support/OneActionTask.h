#pragma once

#include "blackbox/Action.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/routines/Routine.h"

#include <memory>

// An instant task that adds one action, as a task adds the actions it shows.
class OneActionTask : public Cindral::Dungeon::Blackbox::Tasks::Task,
                      public Cindral::Dungeon::Blackbox::Tasks::ITaskInstant {
public:
    explicit OneActionTask(std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> action) : action(std::move(action)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        AddAction(action);
        co_return;
    }

private:
    std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> action;
};

